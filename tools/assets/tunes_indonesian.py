"""The 40 Indonesian tunes, sound_1 ... sound_40, in catalogue order.

Each entry names where its melody was checked (source=) and who the song is
credited to (credit=). Where no cleared song with a transcription could
be found for a place, the place holds a tune of our own under a title of our
own (OWN, credited to the app); the comment block above each entry records the
sources, what was searched and the rights reasoning, for docs/assets.md.
"""
from tunes import OWN, T

MIDI_SOURCE = ("WiraDKP/RNN_MIDI_Composer dataset/[cleaned] %s.csv "
               "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)")

# Two public data files that the code index holds without naming their
# repositories; they are named by their opening and the index's file id.
ARDUINO = ("a gamolan player's song table in the public code index, the C++ file "
           "that opens '#include \"songs.h\" // 20 LAGU BAWAAN (PROGMEM)' (index file "
           "77376403303; the index does not name its repository)")
NOTANGKA = ("the NOTANGKA table of a rhythm-game generator in the public code index "
            "(index file 55109287466; repository not named)")

# sound_1 ... sound_20.
#
# Searched for every tune in sound_1 ... sound_20 (unless a note says more):
# the code corpus by meaning (title with "melody", "notes", "lilypond", "abc",
# "musicxml", "not angka", "partitur"); exact strings in the code index (lyric
# lines such as "hinggap di jendela", "potong bebek angsa masak di kuali",
# "kalau ada sumur di ladang", "cublak-cublak suweng", "yamko rambe", "ina ni
# keke", "caca marica", "enjit-enjit semut", "nina bobo oh nina bobo";
# LilyPond syllables such as "Bu -- rung ka", "so -- le -- ram", "Ram -- be";
# ABC "T:" and "O:Indonesia" lines; "<work-title>"); repositories named like
# "notangka", "notasi", "pianika", "laguanak", "solmisasi"; and the pages
# corpus (title with "not angka", "not pianika", "lirik dan not angka",
# "chord", "pencipta", "ciptaan"). Most pages carry lyrics and credits only;
# where they carry not angka it is an image. Three scores with rhythm were
# found (Burung Kakaktua, Yamko Rambe Yamko, Rasa Sayang) and a fourth
# traditional song, Tudung Periuk, replaces Ampar-Ampar Pisang.
#
# Pitch lists without rhythm: sonnylazuardi/inklusik-bluemix
# public/js/services.js (2015) lists the notes, one step each, of
# Gundul-Gundul Pacul, Suwe Ora Jamu, Apuse, Anak Kambing Saya, Buka Pintu,
# Burung Kakatua, Ilir-Ilir, Kicir-Kicir, Manuk Dadali and Surilang, folded
# into one octave plus a high do and with their syllables often one off. It
# is the song list of an instrument-playing program, so it no longer counts
# as a transcription: Anak Kambing Saya, Kicir-Kicir and Apuse rest on the
# other sources named at each; Burung Kakatua's refrain still has no other
# source.
#
# Data files that are used only where two of them agree note for note, one
# of them giving the rhythm (none of them is a published songbook, and each
# has tunes that are visibly wrong elsewhere, so a single one is not enough):
# a gamolan player's song table (ARDUINO below: Anak Kambing Saya,
# Cublak-Cublak Suweng, Apuse, bar by bar with rhythm; its Suwe Ora Jamu and
# Gundul Pacul are of uncleared songs); the NOTANGKA table of a rhythm-game
# generator (pitches only; its header calls the tunes best-effort
# reconstructions, then notation "supplied by the user"); and
# mawwyncha/teduh.aksara (Soleram agrees with NOTANGKA in all 43 notes; its
# Kicir-Kicir carries another song's words and agrees with nothing; its
# Injit-Injit Semut is the only transcription of that song found, with no
# second file to check it against, see sound_20; so they are not used).
#
# Lagu daerah MIDI collection: WiraDKP/RNN_MIDI_Composer dataset/*.csv keeps,
# as Midicsv text, the MIDI files of a 2017 collection of lagu daerah
# (midialdo.blogspot.com, named in its README). They are sequenced
# transcriptions, one melody track a song; where a published score or a second
# file has the same song they follow it closely (Bungong Jeumpa, Apuse's
# refrain, Kicir-Kicir), so a tune taken from them alone says "one source" in
# docs/assets.md. Read by turning each note-on/note-off pair into a start and
# a length in crotchets (to the nearest semiquaver); a rest under a crotchet
# is counted into the note before it.
#
# Also searched, for transcriptions made outside Indonesia: Dutch "Indische"
# song collections, Malaysian and Singaporean school material (Suriram,
# Geylang Si Paku Geylang, Chan Mali Chan, Injit-Injit Semut, Dayung Sampan),
# ABC "O:Indonesia"/"O:Malay" files, **kern and MusicXML folk corpora; nothing
# beyond the collection above held these songs.
#
# Not used: two apps that list note arrays for many of these songs (LLM-like
# data, with known tunes visibly wrong, e.g. a Malay "SONGS_DB" whose Rasa
# Sayang and Burung Kakak Tua are other tunes); the Serumpun Nada medley's
# other songs (Paris Barantai, Ondel-Ondel, Manuk Dadali, Anging Mamiri: all
# by named 20th-century composers).



INDONESIAN_1_20 = [
    # sound_1: Lenggang Kangkung, in place of Ampar-Ampar Pisang and then of
    # Tudung Periuk.
    # Ampar-Ampar Pisang is credited to Hamiedan AC (1940-1997) by every page
    # that names a composer (id.wikipedia.org, kompas.com 2020, popmama.com,
    # fbbcommunity.com, hipwee.com): protected until 2067, replaced.
    # Tudung Periuk, which replaced it, has two views. The Malaysian textbook
    # file (LilyPond in the public code index, header "Based on Buku teks
    # Pengkhususan Seni Muzik Tingkatan 4, p. 160, Aras Mega 2019", index file
    # 42190353037) prints it as "Lagu Tradisional"; kompasiana.com (2023) calls
    # it an old Malay song of unknown author. A second LilyPond file of the
    # same tune and words (index file 41624231331) is headed composer "Lagu:
    # P. Ramlee", poet "Lirik: P. Ramlee", with a rights line "hak cipta
    # terpelihara dengan kebenaran daripada EMI Music Publishing Malaysia Sdn.
    # Bhd.". A publisher's rights notice is good evidence of a claimed author;
    # P. Ramlee died in 1973 (protected until 2043): not cleared, replaced.
    # Lenggang Kangkung: Betawi (and Malay) folk song; "tidak diketahui
    # pengarangnya atau anonim", dated to the Dutch colonial period
    # (merahputih.com; tirto.id: "pencipta lagu Lenggang Kangkung tidak
    # diketahui", popularised by Lilis Suryani); sung in Malaysia as a Malay
    # folk song (alohamele.org's Malaysian folk-song page; a Malay choir medley
    # of "traditional folk songs", legatomusiconline.com). Traditional.
    # Melody: the MIDI file of the song in WiraDKP/RNN_MIDI_Composer
    # dataset/"[cleaned] Lenggang Kangkung - Betawi.csv" (a 2017 collection of
    # lagu daerah MIDI files, midialdo.blogspot.com, written out by Midicsv;
    # 480 ticks a crotchet, 130 bpm), read note for note: pickup 5 |
    # 3 . 5 3 5 6 5 | 5 - - 5 | 6 5 6 7 . 6 | 5 - - 5 | (again) | 5 - - 3 2 |
    # 1 1 5, 1 5, 1 2 | 3 3 3 5 3 | 2 1 2 3 . 2 | 1 - - 3 2 | (again) | 1 - - |,
    # do = C. The one other transcription found has the Malaysian version,
    # which agrees in outline (5 3 5 ... 5, 5 6 5 6 1' 6 5, a second half
    # falling to 3 2 1 2 3 2 1) but not note for note and is not used: the
    # tune rests on the MIDI file alone. Where that collection and a published score both have a song it
    # follows the score (its Bungong Jeumpa, in A minor, matches the Serumpun
    # Nada medley in most bars; it splits a few long notes and repeats one
    # phrase ending where the medley varies it).
    # Chords ours.
    T("Lenggang Kangkung", "4/4", 120, "C", """
"C"G2 |
"C"E3 G E G A G | G6 G2 | "G7"A2 G A B3 A | "C"G6 G2 |
"C"E3 G E G A G | G6 G2 | "G7"A2 G A B3 A | "C"G6 E D |
"C"C2 C G, C G, C D | E2 E E G2 E2 | "G7"D2 C D E3 D | "C"C6 E D |
"C"C2 C G, C G, C D | E2 E E G2 E2 | "G7"D2 C D E3 D | "C"C6 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Lenggang Kangkung - Betawi.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Betawi, Malay)", character="play", verified="once",
      lyrics="Lenggang lenggang lenggang kangkung, kangkung dari Cimanggis; lenggang lenggang "
             "lenggang kangkung, kangkungnya dari Cimanggis; memang nasib yang paling beruntung, "
             "dapat pacar tak punya kumis (tirto.id's first verse)."),

    # sound_2: Cublak-Cublak Suweng (Jawa). Credit: attributed to Sunan Giri,
    # 15th century (inews.id, kumparan.com citing Mandiri Belajar Tematik SD
    # kelas 5, kids.grid.id); id.wikipedia.org cites Sukatno 1981 and the
    # Ensiklopedi Musik Indonesia 1979 as a traditional game song. Public
    # domain either way. Melody: the not angka, bar by bar with rhythm, in a
    # gamolan player's song table (a C++ file in the public code index that
    # opens "20 LAGU BAWAAN (PROGMEM)"; index file 77376403303, repository not
    # named): | 0 0 0 3 | 5 5 2 3 | 1 0 2 3 | 2 5 3 2 | 1 0 2 3 | 2 5 3 2 |
    # 1 0 1 5, | 6, 1 2 3 | 1 1 1 5, | 6, 1 2 3 | 1 5 . 5 | 3 2 1 2 |
    # 3 5 . 5 | 3 2 1 2 | 3 . . 0 |, one syllable a note. Second source: the
    # NOTANGKA table of a rhythm-game generator (index file 55109287466;
    # pitches only), which agrees in 44 of 46 notes; it reads "le-re" as 2 1
    # and "ka" as 6, where the first source (taken) has 3 1 and 3. Do = F
    # (C4-C5), chords ours.
    T("Cublak-Cublak Suweng", "4/4", 116, "F", """
"F"A2 |
"F"c2 c2 G2 A2 | "F"F2 z2 G2 A2 | "C"G2 c2 A2 G2 | "F"F2 z2 G2 A2 | "C"G2 c2 A2 G2 |
"F"F2 z2 F2 C2 | "Dm"D2 F2 G2 A2 | "F"F2 F2 F2 C2 | "Dm"D2 F2 G2 A2 | "F"F2 c4 c2 |
"C"A2 G2 F2 G2 | "F"A2 c4 c2 | "C"A2 G2 F2 G2 | "F"A6 |""",
      source=ARDUINO + "; " + NOTANGKA,
      credit="Traditional (Jawa), attributed to Sunan Giri", character="play", verified="twice",
      lyrics="Cublak-cublak suweng, suwenge ting gelenter, mambu ketundhung gudel, pak empong "
             "lera-lere, sapa ngguyu ndhelikake, sir sir pong dhele kopong, sir sir pong dhele "
             "kopong."),

    # sound_3: Nona Manis Siapa yang Punya, in place of Gundul-Gundul Pacul.
    # Gundul-Gundul Pacul (Jawa). Credit disputed: the songbooks name
    # R. C. Hardjosubroto ("dalam buku-buku lagu daerah sering ditulis sebagai
    # karangan dari RC Hardjosubroto", myavitalia.com 2020; a school analysis on
    # scribd.com lists him as "pengarang lagu"); other pages repeat a story
    # that Sunan Kalijaga made it in the 1400s (kompas.com 2022 citing BKD DIY;
    # detik.com says it cannot be traced). The songbooks are the better
    # evidence and they name a 20th-century composer: not cleared, replaced.
    # (The MIDI collection below has it too; not used, as it is not cleared.)
    # Nona Manis Siapa yang Punya (Maluku): a folk song with no composer
    # named in any page found ("it wasn't written down by a single composer
    # ... believed to have originated from the Maluku Islands",
    # squabble.org and celticana.com on "Nona Manis"); traditional. Melody:
    # the MIDI file in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Nona
    # Manis Siapa yang Punya - Maluku.csv" (the 2017 lagu daerah MIDI
    # collection, midialdo.blogspot.com; 2/4, 120 ticks a crotchet, 100 bpm;
    # the file plays the sixteen bars three times, note for note alike),
    # read note for note, do = C: 1 . 3 | 2 1 7, 1 | 2 2 | 2 . 0 | 2 . 4 |
    # 3 2 1 2 | 3 3 | 3 . 0 | 5 . 6 | 5 3 4 5 | 6 6 | 6 5 4 | 3 . 1 |
    # 2 . 7, | 1 - |. The title line "No-na ma-nis sia-pa yang pu-nya" falls
    # on the nine notes of each of the first two lines one syllable a note.
    # No second transcription found; the tune rests on the MIDI file alone
    # (see sound_1 on that collection). Chords ours.
    T("Nona Manis Siapa yang Punya", "2/4", 100, "C", """
"C"C3 E | "G7"D C B, C | D2 D2 | D3 z | D3 F | E D C D | "C"E2 E2 | E3 z |
"C"G3 A | G E F G | "F"A2 A2 | A2 G F | "C"E3 C | "G7"D3 B, | "C"C4 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Nona Manis Siapa yang Punya - "
             "Maluku.csv (MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Maluku)", character="gentle", verified="once",
      lyrics="Nona manis siapa yang punya, nona manis siapa yang punya."),

    # sound_4: Rasa Sayange (Maluku). Credit: two views. "No name" per the head
    # of Taman Budaya Maluku, Semy Toisutta (detik.com 2007: sung for
    # generations, "pencipta ... adalah NN"); recorded as a folk song for the
    # 1962 Asian Games souvenir record; the Malaysian school textbook prints
    # it as "Lagu Tradisional". "Paulus Pea" per okezone.com, tirto.id and
    # labviral.com (citing Rangkuti, Kumpulan Lagu-Lagu Daerah, 2015), with no
    # dates. The official and school listings are the better evidence:
    # traditional. Melody: the refrain as printed in Buku teks Pendidikan
    # Muzik (Pendidikan Khas) Tingkatan 4 (Aras Mega, Malaysia, 2019) p. 11, a
    # LilyPond file in the public code index (repository not named by the
    # index); notes and rhythm as printed (2/4, 16 bars), chords ours. The
    # pantun verse ("Kalau ada sumur di ladang ...") is not in that source
    # and no other transcription was found, so the track is the refrain.
    T("Rasa Sayange", "2/4", 110, "C", """
"C"E2 F2 | G4 | G4 | c4 | "G7"B2 A2 | "C"G2 G2 | E2 F2 | G2 z2 |
"G7"B4 | "F"A2 A2 | "C"G2 F2 | E2 G2 | C2 E2 | "G7"D2 F2 | B,2 D2 | "C"C2 z2 |""",
      source="Buku teks Pendidikan Muzik (Pendidikan Khas) Tingkatan 4 (Aras Mega, "
             "Malaysia, 2019) p. 11, as a LilyPond transcription in the public code index",
      credit="Traditional (Maluku)", character="dance", verified="once",
      lyrics="Rasa sayange, rasa sayang sayange, e lihat dari jauh, rasa sayang sayange."),

    # sound_5: Soleram (Riau). Credit: no composer named (tirto.id citing
    # Jurnal Repertoar 2021 as a folklore lullaby; haibunda.com; orami.co.id);
    # traditional. Melody: two sources that agree note for note (43 notes):
    # mawwyncha/teduh.aksara components/nusantara/regions/data/lagu/sumatera/
    # riau-soleram.ts (4/4, 8 bars, pitches and durations, in D) and the
    # NOTANGKA table of a rhythm-game generator in the public code index
    # (index file 55109287466; pitches only): 1 2 3 3 4 5 4 3 2 /
    # 3 4 5 5 6 5 4 6 5 / 5 6 7 1' 5 6 5 4 6 5 4 3 2 1 / 5 5 5 6 4 2 7, 1 3 2 1.
    # Rhythm from the first; the notes it marks "(hold)" are tied here; its
    # last note, which it lets run into the next verse, is a crotchet. The
    # first source's second verse ("Satu dua, tiga dan empat") repeats the
    # tune. Chords ours.
    T("Soleram", "4/4", 72, "D", """
"D"D E F2- F4 | "A7"G A G F E4 | "D"F G A2- A4 | "A7"B A G B A4 |
"D"z A B c d2 A2 | "G"B A G B A G F2 | "A7"E2 D A A A B G | "A7"E2 C D "D"F E D2 |""",
      source="mawwyncha/teduh.aksara components/nusantara/regions/data/lagu/sumatera/"
             "riau-soleram.ts; " + NOTANGKA,
      credit="Traditional (Riau)", character="lullaby", verified="twice",
      lyrics="Soleram, soleram, soleram anak yang manis; anak manis janganlah dicium sayang, "
             "kalau dicium merahlah pipinya."),

    # sound_6: Yamko Rambe Yamko (Papua). Credit: origin disputed, no composer
    # named: an accompaniment to the Kasep game of three peoples of the Grime
    # valley, Jayapura (Yan Petrus Tegai, Papua Language Institute webinar
    # 2020, via id.wikipedia.org); BPNB Papua found no literature on its
    # language (detik.com 2020); Simon Morin says an arts troupe brought it in
    # about 1963. Traditional. Melody: the unison lines of Henri Yulianto's
    # SATB medley "Serumpun Nada" (2017), henriyulianto/partitur-data
    # Serumpun_Nada_Medley_Lagu_Daerah/Serumpun_Nada_Medley_Lagu_Daerah.ly:
    # "Hee yamko" (bars 115-118, twice), "Teemi nokibe" (soprano, bars
    # 119-122, twice) and "Hongke" (soprano, bars 126-131, with both endings),
    # transposed from B-flat to C; the arrangement's own shouts and harmony
    # parts left out, chords ours. Second source: none found.
    T("Yamko Rambe Yamko", "4/4", 112, "C", """
"C"c2 z G G A E G | "F"A4 z G G A | "G7"D4 z2 E2 | "C"C4 z4 |
"C"c2 z G G A E G | "F"A4 z G G A | "G7"D4 z2 E2 | "C"C4 z4 |
"C"c3/2 G/2 G G A2 G A | "C"G A C D "G7"E2 F G | "G7"F G E F G2 F2 | "C"E4 z4 |
"C"c3/2 G/2 G G A2 G A | "C"G A C D "G7"E2 F G | "G7"F G E F G2 F2 | "C"E4 z G G G |
"F"A4 z G G A | "G7"D4 z E E F | "G7"G4 z F F G | "C"E4 c G G G |
"F"A4 z G G A | "G7"D4 z E E F | "G7"G4 z F F G | "C"E6 z2 |""",
      source="henriyulianto/partitur-data "
             "Serumpun_Nada_Medley_Lagu_Daerah/Serumpun_Nada_Medley_Lagu_Daerah.ly",
      credit="Traditional (Papua)", character="dance", verified="once",
      lyrics="Hee yamko rambe yamko aronawa kombe (2x); teemi nokibe kubano ko bombe ko, "
             "yuma no bungo awe ade (2x); hongke hongke hongke riro, hongke jombe jombe riro (2x)."),

    # sound_7: Burung Kakaktua (Maluku). Credit: unknown composer, believed to
    # come from the Portuguese era (tirto.id; id.wikipedia.org citing
    # Kumpulan Terlengkap Lagu Daerah, Puspa Swara 2016, p. 43; recorded as a
    # folk song by Orkes Irama, 1965). One blog (kompasiana.com, zaldychan)
    # names A. T. Mahmud as its composer, citing nothing; the published
    # songbook and the 1965 record are taken: traditional.
    # Melody: the verse (8 bars, Do = C, one note a beat) as written out in
    # isanovsky/GestureOrchestra database/migrations/003_lagu_tambahan.sql;
    # the same pitches, and the "tredung" refrain and closing line, in
    # sonnylazuardi/inklusik-bluemix public/js/services.js ("Burung Kakatua";
    # its "7 6 1' 4" for "giginya" reads "7 6 5 4" in the first source, which
    # is taken). The second source gives the refrain's notes only, one step
    # each: here one beat each, each line's last note held to the bar's end.
    # Chords after the first source (C G F C C G G C), the refrain's ours.
    T("Burung Kakaktua", "4/4", 104, "C", """
"C"G2 G2 E2 c2 | "G"E2 D6 | "F"E2 F2 A2 G2 | "C"F2 E6 |
"C"G2 G2 E2 c2 | "G"E2 D6 | "G7"B2 A2 G2 F2 | "C"E2 D2 C4 |
"C"E2 G2 E2 G2 | "F"G2 A2 A2 A2 | "F"A8 | "C"E2 G2 E2 G2 | "F"G2 A2 A2 A2 | "F"A8 |
"C"E2 G2 E2 G2 | "F"G2 A2 A2 A2 | "F"A8 | "C"E2 G2 E2 G2 | "F"G2 A2 A2 A2 | "F"A8 |
"C"c2 "G7"B2 G2 A2 | "G7"B2 "C"c6 |""",
      source="isanovsky/GestureOrchestra database/migrations/003_lagu_tambahan.sql; "
             "sonnylazuardi/inklusik-bluemix public/js/services.js",
      credit="Traditional (Maluku)", character="play", verified="twice",
      lyrics="Burung kakaktua hinggap di jendela, nenek sudah tua giginya tinggal dua; "
             "tredung tredung tredung tra la la (4x); burung kakaktua."),

    # sound_8: Anak Kambing Saya, in place of Potong Bebek Angsa.
    # Potong Bebek Angsa is credited to Pak Kasur (Soerjono, 1912-1992) per
    # tirto.id, kompas.com (2023), okezone.com (2023) and
    # liriklagu-daerah2.blogspot.com; other pages call it an NTT folk song
    # without naming anyone. Named by four sources: not cleared, replaced.
    # Anak Kambing Saya (Nusa Tenggara Timur). Credit: two views. The school
    # and regional listings give it as an NTT lagu daerah with no composer
    # (traveloka.com, bacasajalah.com, mediaindonesia.com), and it is sung
    # in Malaysia too as a children's folk song ("Di mana dia anak kambing
    # saya", akitoimada.blogspot.com 2010, beside Chan Mali Chan). One news
    # page (okezone.com 2023, the same page that names Pak Kasur for Potong
    # Bebek Angsa) calls it "ciptaan Ibu Sud", citing nothing. The listings
    # and its life as a shared Malay-Indonesian folk song are the better
    # evidence: traditional. Melody: three sources that agree. The not
    # angka with rhythm, bar by bar, in a gamolan player's song table (a C++
    # file in the public code index that opens "20 LAGU BAWAAN (PROGMEM)";
    # index file 77376403303, repository not named): | 1 1 1 1 1 . 7, |
    # 6, 1 7, 6, 5, . 5, | 2 2 2 2 2 1 2 | 3 4 3 2 1 . | (twice), refrain
    # | 4 4 4 4 4 6 6 | 3 3 3 3 3 5 5 | 2 2 2 2 2 1 2 | 3 4 3 2 1 . | (twice);
    # the same pitches in the NOTANGKA table of a rhythm-game generator (index
    # file 55109287466; its last refrain line differs). Rhythm from the
    # first. Do = F, chords
    # ours.
    T("Anak Kambing Saya", "4/4", 112, "F", """
"F"F F F F F3 E | "C7"D F E D C3 C | "C7"G G G G G2 F G | "F"A B A G F4 |
"F"F F F F F3 E | "C7"D F E D C3 C | "C7"G G G G G2 F G | "F"A B A G F4 |
"Bb"B B B B B d d2 | "F"A A A A A c c2 | "C7"G G G G G2 F G | "F"A B A G F4 |
"Bb"B B B B B d d2 | "F"A A A A A c c2 | "C7"G G G G G2 F G | "F"A B A G F4 |""",
      source=ARDUINO + "; " + NOTANGKA,
      credit="Traditional (Nusa Tenggara Timur)", character="play", verified="twice",
      lyrics="Mana dimana anak kambing saya, anak kambing tuan ada di pohon waru; mana dimana "
             "jantung hati saya, jantung hati tuan ada di kampung baru. Caca marica he hei, "
             "caca marica he hei, caca marica ada di kampung baru (2x)."),

    # sound_9: Madekdek Magambiri, in place of Naik-Naik ke Puncak Gunung.
    # Naik-Naik ke Puncak Gunung: credit disputed, Ibu Sud
    # (1908-1993), per Prof. Tjut Nyak Deviana Daudsjah quoting Ibu Sud's
    # granddaughter Carmanita (askara.co 2020: written on the road to her villa
    # in Cipanas); school lists call it a folk song from Maluku
    # (labviral.com citing Rangkuti 2015, archipelagoid.com). The family
    # account is specific; not cleared, to be replaced by a verifiable
    # traditional song. Melody: no transcription found; unverified.
    # Madekdek Magambiri (Batak, Tapanuli): "lagu daerah Tapanuli yang
    # biasanya sering dinyanyikan anak-anak di Kampung Batak", no composer
    # named, made popular by the singer Suryanto Siregar (sonora.id, 2023);
    # traditional. Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer
    # dataset/"[cleaned] Madekdek - Sumut.csv" (the 2017 lagu daerah MIDI
    # collection, midialdo.blogspot.com; 3/4, 120 ticks a crotchet, 89 bpm),
    # read note for note, do = D: pickup 5, | 3 . 3 3 1 | 2 2 . 2 2 7, |
    # 1 - - | - 1 3 4 | 5 . 5 5 3 | 4 4 . 4 4 2 | 3 - - | - 0 5 | (verse:
    # "Madekdek magambiri da hasian, sai madekdek tu alaman da hasian"), then
    # 1' . 1' 1' 1' | 1' . 1' 7 6 | 5 . 5 6 6 | 5 . 5, 1 2 | 3 . 3 3 1 |
    # 2 2 . 2 2 7, | 1 - - | - 0 5 | twice (refrain: "Molo dung hubege
    # soarami da hasian ..."). No second transcription found; the tune rests
    # on the MIDI file alone (see sound_1 on that collection). Chords ours.
    T("Madekdek Magambiri", "3/4", 92, "D", """
"A7"A, |
"D"^F3 ^F ^F D | "A7"E E2 E E ^C | "D"D6- | D3 D ^F G | A3 A A ^F | "A7"G G2 G G E | "D"^F6- | ^F2 z2 A2 |
"G"d3 d d d | "D"d3 d ^c B | A3 A B B | "A7"A3 A, D E | "D"^F3 ^F ^F D | "A7"E E2 E E ^C | "D"D6- | D2 z2 A2 |
"G"d3 d d d | "D"d3 d ^c B | A3 A B B | "A7"A3 A, D E | "D"^F3 ^F ^F D | "A7"E E2 E E ^C | "D"D6- | D5 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Madekdek - Sumut.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Batak, Tapanuli)", character="gentle", verified="once",
      lyrics="Madekdek magambiri da hasian, sai madekdek tu alaman da hasian; molo dung hubege "
             "soarami da hasian, na lobian na butong mangan da hasian."),

    # sound_10: Rambadia, in place of Suwe Ora Jamu.
    # Suwe Ora Jamu (Jawa). Credit: R. C. Hardjosoebroto, an
    # artist from Kulon Progo, in the 1970s (E-book Lagu-Lagu Daerah DIY on
    # fliphtml5.com, bobo.grid.id for the kelas 5 tema 9 school lesson,
    # popmama.com, mencontek.com); no page gives it as traditional. Not
    # cleared, to be replaced by a verifiable traditional song. Melody: one
    # pitch list without rhythm only; unverified.
    # Rambadia (Batak, Tapanuli): a song of meeting ("marga dia ..."); "tidak
    # diketahui secara pasti siapa pencipta aslinya" (archipelagoid.com);
    # printed without a composer in the songbooks detik.com quotes ("Lagu
    # Rakyat", Muchlis BA and Azmy BA; "Kumpulan Lagu Daerah Nusantara
    # Terpopuler", S. and I. Ismullah; its not angka there is an image);
    # traditional. Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer
    # dataset/"[cleaned] Rambadia - Sumut.csv" (the 2017 lagu daerah MIDI
    # collection, midialdo.blogspot.com; 480 ticks a crotchet, 122 bpm; the
    # file plays the song once, then after a long rest a few notes of it
    # again), read note for note, do = C: pickup 1 2 | 3 3 3 5 |
    # 4 5 4 3 2 1 7, 1 | 2 . 2 5 . 4 | 3 - 3 1 2 | (again to) 2 . 2 1 . 7, |
    # 1 - . 7, 7, 1 | 2 2 2 2 2 | 4 5 4 3 2 1 7, 1 | 2 2 2 1 7, | 1 - . (the
    # refrain "A-la ti-pang ti-pang ...", twice). No second transcription
    # found; the tune rests on the MIDI file alone (see sound_1 on that
    # collection). Chords ours.
    T("Rambadia", "4/4", 116, "C", """
"C"C D |
"C"E2 E2 E2 G2 | "Dm"F G F E "G7"D C B, C | "G7"D3 D G3 F | "C"E4 E2 C D |
"C"E2 E2 E2 G2 | "Dm"F G F E "G7"D C B, C | "G7"D3 D C3 B, | "C"C5 B, B, C |
"G7"D2 D D2 D D2 | "Dm"F G F E "G7"D C B, C | D2 D D2 C B,2 | "C"C5 B, B, C |
"G7"D2 D D2 D D2 | "Dm"F G F E "G7"D C B, C | D2 D D2 C B,2 | "C"C6 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Rambadia - Sumut.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Batak, Tapanuli)", character="play", verified="once",
      lyrics="Rambadia ramba muna daito, rio rio ramba naposo; marga dia marga muna daito, "
             "sapa sapa naso umboto. Ala tipang tipang tipang polo labaya, ala rudem rudem "
             "rudem rudempong."),

    # sound_11: Kicir-Kicir (Betawi). Credit: no name (tirto.id citing
    # lagudaerah.id; the PLBJ school material on materipelajaransdn.blogspot.com:
    # "diciptakan oleh seseorang yang belum diketahui namanya"); traditional.
    # Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned]
    # Kicir Kicir - Jakarta.csv" (the 2017 lagu daerah MIDI collection,
    # midialdo.blogspot.com; 120 ticks a crotchet, 90 bpm), read note for
    # note, do = D: pickup 3 3 5 | 3 . 2 2 2 4 3 | 2 . . . 3 3 5 |
    # 3 1 1 1 . 1 1 2 6, | 1 . . . 6, 6, 1 2 | 3 1 1 1 . 5, 5, 1 2 |
    # 6, . . . 6, 6, 1 2 | 3 1 1 1 . 5, 5, b7, 6, | 5, (one verse, 8 bars;
    # the second and later verses are new words to the same tune). The tune
    # rests on the MIDI file alone (see sound_1 on that collection); its twelve
    # notes in the second line carry the line's twelve syllables ("la-gu la-ma
    # ya tu-an da-ri Ja-kar-ta") one a note, and its flat seventh (C natural
    # in D) is kept. Chords ours.
    T("Kicir-Kicir", "4/4", 100, "D", """
"D"^F ^F A |
"D"^F3 "A7"E E E G ^F | E5 ^F ^F A | "D"^F3/2 D/2 D D2 D/2 D/2 "A7"E B, | "D"D5 B,/2 B,/2 D E |
"D"^F3/2 D/2 D D2 A,/2 A,/2 D E | "Bm"B,5 B,/2 B,/2 D E | "D"^F3/2 D/2 D D2 "G"A,/2 A,/2 =C B, | "D"A,5 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Kicir Kicir - Jakarta.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Betawi)", character="dance", verified="once",
      lyrics="Kicir-kicir ini lagunya, lagu lama ya tuan dari Jakarta; saya menyanyi ya tuan "
             "memang sengaja, untuk menghibur menghibur hati nan duka."),

    # sound_12: a tune of our own, in place of Jali-Jali: no transcription of
    # Jali-Jali with its rhythm was found (see the searches listed in
    # docs/assets.md), so the title is not kept over a tune it does not play.
    OWN("Goyang Ekor Ikan Mas", "4/4", 112, "Am", """
"Am"A2 c2 e2 c2 | "Dm"d2 f2 e2 d2 | "E7"B2 ^G2 B2 d2 | "Am"c2 B2 A4 |
"Am"e2 e2 "G"d2 B2 | "C"c2 e2 g4 | "Dm"f2 e2 "E7"d2 B2 | "Am"A6 z2 |
"F"A2 A2 c2 A2 | "C"G2 E2 G4 | "Dm"F2 A2 d2 c2 | "E7"B4 ^G4 |
"Am"A2 c2 e2 a2 | "Dm"f2 d2 "E7"e2 ^G2 | "Am"A2 B2 "E7"c2 B2 | "Am"A6 z2 |""", character="dance"),

    # sound_13: Ayo Mama (Maluku). Credit: no composer in katadata.co.id or
    # kumparan.com; muziksea.com (a Singapore choral publisher): "No one is
    # sure who or when Ayo Mama was composed. It is generally accepted to be
    # written in the 19th century"; pelajarindo.com names "Huang-Huilan"
    # (unsupported, the page reads as generated). Traditional. Melody: the MIDI
    # file in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Ayo Mama -
    # Maluku.csv" (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com;
    # 480 ticks a crotchet, 130 bpm), read note for note, do = C: refrain
    # pickup 5 4 | 3 3 3 3 3 #2 3 | 5 4 . 6 5 | 4 4 4 4 4 3 4 | 6 5 . 5 4 |
    # 3 3 1' 1' 1' 7 1' | 2' 6 . 1' 7 6 | 5 6 5 4 3 2 | 1 ., then the pantun
    # verse 1 3 5 | 1' 1' 7 6 7 | 1' 5 3 5 1' | 7 4 2 4 6 | 5 3 . 3 5 |
    # 1' 1' 1' 7 1' | 2' 6 1' 7 6 | 5 6 5 4 3 2 | 1 (sixteen bars, refrain and
    # verse, with the refrain's chromatic 3 #2 3). pelajarindo.com's not angka
    # is an image; no second transcription found, so the tune rests on the
    # MIDI file alone (see sound_1 on that collection). Chords ours.
    T("Ayo Mama", "4/4", 120, "C", """
"G7"G3/2 F/2 |
"C"E E2 E E E _E E | "G7"G2 F4 A3/2 G/2 | F F2 F F F E F | "C"A2 G4 G3/2 F/2 |
"C"E E2 c c c B c | "F"d2 A3 c B A | "C"G A G F "G7"E2 D2 | "C"C4 C2 E G |
"C"c2 c3 B A B | c2 G3 E G c | "G7"B2 F3 D F A | "C"G2 E4 E G |
"C"c2 c3 c B c | "F"d2 A3 c B A | "C"G A G F "G7"E2 D2 | "C"C6 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Ayo Mama - Maluku.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Maluku)", character="dance", verified="once",
      lyrics="Ayo mama, mama jangan marah beta, dia cuma, cuma, cuma cium beta; ayo mama, "
             "mama jangan marah beta, lah orang muda punya biasa. Ayam hitam telurnya putih, "
             "mencari makan di pinggir kali; beta hitam giginya putih, kalau ketawa manis sekali."),

    # sound_14: Apuse (Papua, Biak). Credit: composer unknown (liputan6.com
    # 2019; mlipir.net, which names Tantan Yulianto as the maker of the staff
    # notation); utakatikotak.com names Guruh Sukarno Putra (born 1953;
    # unsupported). Traditional. Melody: the verse's pitches in the NOTANGKA
    # table of a rhythm-game generator in the public code index (index file
    # 55109287466): 5, 1 3 2 3 2 1 / 5, 1 3 3 2 3 4 2 / 5, 1 2 4 5 4 3 2 3 2 1;
    # the MIDI file in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Apuse -
    # Papua.csv" (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com;
    # 480 ticks a crotchet) has the same verse. The rhythm is that of a gamolan
    # player's song table (a C++ file in the index that opens "20 LAGU BAWAAN
    # (PROGMEM)"; index file 77376403303), which writes the same verse a fifth
    # higher with one note other ("len" on 7, the other two's 1, which is
    # taken): | 2 5 7 . | 6 7 6 5 . | 2 5 7 . | 7 6 7 1' 6 . | 2 4/ 6 . |
    # 1' 2' 1' 7 . | 6 7 6 5 . | read from do = G. The refrain ("Arafabye
    # aswarakwar") as the MIDI file has it: 5, 1 4 3 and 5, 7, 2 1 twice, in
    # crotchets with the last note held four beats and a crotchet rest (5 and
    # 7 below do like the verse's 5). Do = F, chords ours.
    T("Apuse", "4/4", 96, "F", """
"F"C2 F2 A4 | "C7"G A G2 "F"F4 | "F"C2 F2 A4 | "C7"A G A B G4 |
"C7"C2 F2 G4 | "Bb"B2 c B "F"A4 | "C7"G A G2 "F"F4 |
"Bb"C2 F2 B2 A2- | "F"A6 z2 | "C7"C2 E2 G2 F2- | "F"F6 z2 |
"Bb"C2 F2 B2 A2- | "F"A6 z2 | "C7"C2 E2 G2 F2- | "F"F6 z2 |""",
      source=NOTANGKA + "; WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Apuse - Papua.csv; " + ARDUINO + " (verse rhythm)",
      credit="Traditional (Papua)", character="gentle", verified="twice",
      lyrics="Apuse kokon dao, yarabe soren doreri, wuf lenso bani nema baki pase; arafabye "
             "aswarakwar, arafabye aswarakwar.",
      intro_bars=4),  # the last refrain line; a two-bar intro put the track's middle on a held note

    # sound_15: a tune of our own, in place of Si Patokaan (no transcription
    # with rhythm found).
    OWN("Rintik Hujan di Jendela", "3/4", 132, "C", """
"C"C2 E2 G2 | c4 G2 | "F"A2 G2 F2 | "C"E6 | "G7"D2 F2 A2 | B4 A2 | "G7"G2 F2 D2 | "C"E6 |
"F"F2 A2 c2 | "C"e4 c2 | "G7"d2 c2 B2 | "C"c6 | "Am"A2 c2 A2 | "F"F2 A2 F2 | "G7"D2 E2 F2 | "C"C6 |""",
        character="play"),

    # sound_16: Dago Inang Sarge, in place of Topi Saya Bundar.
    # Topi Saya Bundar is sung to the tune of Burung Kakaktua
    # (mamalisa.com; id.wikipedia.org's Burung Kakatua, citing Puspa Swara
    # 2016), which is sound_7 already; its words are credited to Pak Kasur
    # (apola.co, pursuingmydreams.com) or Cornel Simanjuntak
    # (thesweetdesigns.com). The words translate the German "Mein Hut, der hat
    # drei Ecken" line for line (pursuingmydreams.com sets them side by side),
    # and the first draft took that song's tune, the Neapolitan "O cara mamma
    # mia" (public domain; two LilyPond scores in the code index, from
    # kinder-wollen-singen.de and ebersberger-liedersammlung.de). But that
    # tune has a pickup and seven syllables a line, while the Indonesian lines
    # have six and fit the Burung Kakaktua verse note for note, as the two
    # sources above say it is sung. The draft's tune is not the one sung here.
    # Not cleared and a duplicate of sound_7: to be replaced by a verifiable
    # traditional song. Melody: unverified.
    # Dago Inang Sarge (Batak, Sumatera Utara): headed "Cipt. NN" where its
    # words are given (angkolafacebook.blogspot.com, 2012), listed as a
    # Sumatera Utara lagu daerah with no composer (kids.grid.id,
    # cerita-manfaat.blogspot.com); traditional. Melody: the MIDI file in
    # WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Dago Inang Sarge -
    # Sumut.csv" (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com;
    # 120 ticks a crotchet, 100 bpm), read note for note, do = F: pickup 5, |
    # 3 . 3 3 . 3 | 4 - - 4 3 | 2 . 2 4 . 4 | 3 - - 3 2 | 1 . 1 3 . 3 |
    # 2 - - 2 1 | 7, . 1 2 . 7, | 1 - 0 5, (the refrain "Dago inang sarge
    # ..."), then the verse (4 4 . 4 4 3 over "Bidang bulung ni rimbang",
    # ending 1 - 1 . 5,), then the refrain again; here a verse is refrain
    # and verse, so the track runs refrain, verse, refrain, verse. No second
    # transcription found; the tune rests on the MIDI file alone (see sound_1 on that
    # collection). Chords ours.
    T("Dago Inang Sarge", "4/4", 100, "F", """
"C7"C |
"F"A3 A A3 A | "Bb"B6 B A | "C7"G3 G B3 B | "F"A6 A G | F3 F A3 A | "C7"G6 G F | E3 F G3 E | "F"F4 z3 C |
"F"A3 A A3 A | "Bb"B2 B3 B B A | "C7"G3 G B3 B | "F"A4 A3 G | F3 F A3 F | "C7"G4 G2 G F | E3 F G3 E | "F"F4 F3 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Dago Inang Sarge - Sumut.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Batak, Sumatera Utara)", character="gentle", verified="once",
      lyrics="Dago inang sarge, dago inang sarge, dago inang sarge, da songoni do ho hape; "
             "bidang bulung ni rimbang, umbidangan bulung ni dulang, pondok kon ni dainang, "
             "daingkon marboru ni tulang."),

    # sound_17: a lullaby of our own, in place of Nina Bobo (no transcription
    # found: the draft's notes were not Nina Bobo's).
    OWN("Bulan Sabit Tidurlah", "3/4", 66, "F", """
"F"c4 A2 | F4 A2 | "Bb"B2 d2 B2 | "F"A6 | "C7"G4 E2 | C4 E2 | "C7"G2 B2 A2 | "F"F6 |
"Bb"d4 d2 | "F"c4 A2 | "Gm"B2 A2 G2 | "F"A6 | "Dm"F4 A2 | "C7"G4 E2 | "C7"E2 G2 E2 | "F"F6 |""",
        character="lullaby"),

    # sound_18: a tune of our own, in place of Lir-Ilir (one pitch list
    # without rhythm found, which the draft did not match).
    OWN("Embun Pagi di Daun", "4/4", 92, "G", """
"G"D2 G2 B2 A2 | G2 B2 d4 | "C"e2 d2 c2 B2 | "D7"A6 z2 |
"G"B2 d2 "Em"e2 d2 | "C"c2 B2 A2 G2 | "Am"A2 B2 "D7"c2 F2 | "G"G6 z2 |
"C"E2 G2 c2 c2 | "G"B2 G2 D4 | "Am"C2 E2 A2 G2 | "D7"F6 z2 |
"G"D2 G2 B2 d2 | "C"e2 c2 "G"d2 B2 | "Am"A2 c2 "D7"B2 A2 | "G"G6 z2 |""", character="gentle"),

    # sound_19: a tune of our own, in place of Pok Ame-Ame (no transcription
    # found).
    OWN("Kuda Kecil Berlari", "2/4", 112, "C", """
"C"C E G2 | C E G2 | "F"A A c A | "C"G4 | "G7"F D F2 | E C E2 | "G7"D E F D | "C"E C C2 |
"F"A c A F | "C"G E C2 | "G7"B, D F A | "C"G4 | "C"c G E G | "F"A F "C"E C | "G7"D G B, D | "C"C4 |""",
        character="play"),

    # sound_20: a tune of our own, in place of Injit-Injit Semut (one note
    # list found, whose notes and own cipher comments part, and no second one).
    OWN("Semut Berbaris Pulang", "4/4", 116, "D", """
"D"D2 F2 A2 F2 | D2 F2 A4 | "G"B2 A2 G2 F2 | "A7"E6 z2 |
"A7"E2 G2 B2 G2 | E2 G2 B4 | "D"A2 F2 "A7"G2 E2 | "D"D6 z2 |
"G"G2 G2 B2 d2 | "D"A2 A2 F4 | "E7"^G2 B2 e2 d2 | "A7"c6 z2 |
"D"d2 A2 F2 A2 | "G"B2 G2 "D"A2 F2 | "A7"E2 F2 G2 E2 | "D"D6 z2 |""", character="play"),
]

# Searched for every tune in sound_21 ... sound_40 (unless a note says more):
# the code corpus by meaning (title with "melody", "notes", "lilypond", "abc",
# "not angka", "lagu daerah"), exact strings in the code index (LilyPond
# lyric syllables such as "ja -- ra -- nan", ABC "T:" lines, MusicXML
# "title>" elements), and the pages corpus (title with "not angka",
# "chord", "partitur", "pencipta"). The pages found carry lyrics and credits;
# the few that carry not angka show it as an image or below the stored part.
#
# Searched a second time for every tune here, and for traditional songs that
# could replace the ones not cleared: exact lyric and title strings in the
# code index ("sarinande", "cik cik periuk", "cing cangkeling", "tokecang",
# "gelang sipaku", "geylang si paku", "lancang kuning", "hela rotan",
# "lenggang kangkung", "T:Rasa Sayang", "not angka", "not pianika", the
# Chinese for "Indonesian folk song", LilyPond headers naming "Lagu Daerah",
# files that include solmisasi.ily, "Based on Buku teks", "Aras Mega");
# repositories of angklung, kolintang, kalimba and pianika apps and of
# Indonesian songbook projects. What holds rhythm is already in use
# or not cleared: the Malaysian textbook LilyPond files (two in the index:
# Rasa Sayang, Tudung Periuk), Henri Yulianto's Serumpun Nada medley (of
# 21-40 only Bungong Jeumpa; its other songs have named composers), the
# GestureOrchestra SQL data (Burung Kakaktua). LaguQA/LaguQA transcribes 107
# songs by hand into ABC from "Koleksi Lengkap Lagu-Lagu Daerah & Wajib
# Nasional" (Pustaka Baru Press, 2025), but its ABC files are not in the
# index (only its scripts and docs are). The angklung and game apps found
# (varo-wah/wro-angklung-ai-player, a Malay gamelan app, a rhythm-game
# generator, a piano-mode song list) hold songs not in this list, or say of
# themselves that their notes were written from memory. Wikimedia Commons
# recordings of several of these songs are linked from apps (e.g.
# "Kalimantan_Barat_-_Cik_Cik_Periuk.wav"): recordings, not transcriptions.
# Replacements for the songs not cleared, from the lagu daerah MIDI collection
# (WiraDKP/RNN_MIDI_Composer dataset/): every file there was checked for a
# credit on the pages corpus. Taken: Dek Sangke, Goro-Gorone, Kelap Kelip (and
# Nona Manis Siapa yang Punya for sound_3). Not taken, named 20th-century
# composers: Ayam Den Lapeh (Abdul Hamid and Nurseha; id.wikipedia.org,
# tirto.id), Kampuang nan Jauh di Mato (Oslan Husein; tirto.id, detik.com),
# Malam Bainai (Karim Nur per langgam.id and bangunpiaman.com; "Cipt: NN" on
# liriksantara.my.id), Lissoi (Nahum Situmorang, 1908-1969; merahputih.com),
# Dari Sabang Sampai Merauke (national song, R. Suharjo; detik.com), Paris
# Barantai, Manuk Dadali, Ondel-Ondel. Not taken, no credit or no words found:
# Sayang Kene ("NN" per the head of PAPRI Maluku, detik.com 2007, but its
# words are on no page found, and the one app table with notes for it
# (mawwyncha/teduh.aksara) gives five bars under words like Rasa Sayange's), Tanase,
# Ona Miate, Yamu Ame Tonge, Na Sonang Do Hita Nadua, Sansaro, Tarik Layar,
# Panon Poe. Dondong Opo Salak, Janger, Bolelebo and Tanduk Majeng therefore
# keep their first drafts.
INDONESIAN_21_40 = [
    # Sarinande (Maluku). Credit: no composer named in any page found
    # (merahputih.com, labviral.com citing Kumpulan Lagu-Lagu Daerah 2015,
    # infosulawesi.biz.id citing Fuad S., cherlydai.com: "traditional
    # Moluccan song"); traditional. Melody: the MIDI file in
    # WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Sari Nande - Maluku.csv"
    # (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com; 120 ticks
    # a crotchet, 100 bpm), read note for note, do = C: pickup 5, 6, 5, |
    # 3 . 0 4 | 2 . #1 2 3 | 1 - - - | 0 2 3 4 | 5 . 0 6 | 4 . 3 4 5 |
    # 3 - - - | 0 1 1 1 | 6 . 0 7 | 1' . 7 6 | 5 - - - | 0 3 5 1' | 7 . 6 5 |
    # 2 0 4 5 | 3 - - - |, the third and fourth lines again with the close
    # 2 . 4 3 | 1. Its six lines carry the words one syllable a note
    # ("Sa-ri-nan-de pu-tri Sa-ri-nan-de", "me-nga-pa ta-ngis ma-ta-mu
    # bang-ka", "a-duh ma-ma a-duh la pa-pa", ...). No second transcription
    # found; the tune rests on the MIDI file alone (see sound_1 on that
    # collection). Chords ours.
    T("Sarinande", "4/4", 108, "C", """
"C"G,2 A,2 G,2 |
"C"E4 z2 F2 | "G7"D3 ^C D2 E2 | "C"C8 | z2 D2 E2 F2 |
"C"G4 z2 A2 | "G7"F3 E F2 G2 | "C"E8 | z2 C2 C2 C2 |
"F"A4 z2 B2 | c4 B2 A2 | "C"G8 | z2 E2 G2 c2 |
"G7"B4 A2 G2 | D2 z2 F2 G2 | "C"E8 | z2 C2 C2 C2 |
"F"A4 z2 B2 | c4 B2 A2 | "C"G8 | z2 E2 G2 c2 |
"G7"B4 A2 G2 | D4 F2 E2 | "C"C2 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Sari Nande - Maluku.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Maluku)", character="gentle", verified="once",
      lyrics="Sarinande, putri Sarinande, mengapa tangis matamu bangka? Aduh mama, aduh la "
             "papa, la asap api masuk di mata; aduh mama, aduh la papa, hati risau apakah obatnya?"),

    # Dek Sangke, in place of Tokecang.
    # Tokecang (Sunda). Credit: R. C. Hardjosubroto (Raden Cajetanus
    # Hardjasoebrata) per agiceku.blogspot.com (2024), kumparan.com (2023)
    # and sukabumiupdate.com citing Kumpulan Terlengkap Lagu Daerah (Puspa
    # Swara); jabar.inews.id says the composer is unknown. The better
    # evidence names a 20th-century composer: not cleared, replaced.
    # Dek Sangke (Palembang, Sumatera Selatan), "tak disangka": a lagu
    # daerah printed with its words and no composer wherever it is given
    # (muthiaputriluqman.blogspot.com 2018, traveloka.com 2024,
    # wargasipil.com, infolampung.biz.id, kataomed.com; none names anyone);
    # traditional. Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer
    # dataset/"[cleaned] Dek Sangke - SumSel.csv" (the 2017 lagu daerah MIDI
    # collection, midialdo.blogspot.com; 4/4, 120 ticks a crotchet, 120 bpm),
    # read note for note, do = F: pickup 1 2 | 3 - - - | 3 2 1 2 1 |
    # 6, - - - | 6, 0 2 3 | 4 0 4 4 0 | 4 2 2 7, 1 7, 1 2 | 3 - - - |
    # 3 0 2 3 | 4 - - - | 4 2 7, 1 7, 1 2 | 3 - - - | 3 0 2 1 | 7, - - - |
    # 7, 7, 2 1 7, | 6, - 3, 5, | 6, 1 3, 5, | (four times) | 6, |. The
    # first line, "Dek sang-ke a-ku dek sang-ke", and the four lines of the
    # second part ("a-wak tu-nak nga-ku ju-a-re", "a-la-mat ba-dan
    # seng-sa-re", ...) carry their syllables one a note; in the first
    # part's other lines "cempedak babuah nangke" runs over two notes a
    # syllable in places, in the Malay manner. No second transcription
    # found; the tune rests on the MIDI file alone (see sound_1 on that
    # collection). Chords ours.
    T("Dek Sangke", "4/4", 120, "Dm", """
"F"F2 G2 |
"F"A8- | "C7"A2 G F G2 F2 | "Dm"D8- | D2 z2 G2 A2 | "Bb"B2 z B B2 z2 | "C7"B G G E F E F G |
"F"A8- | A2 z2 G2 A2 | "Bb"B8- | "C7"B2 G E F E F G | "F"A8- | A2 z2 G2 F2 | "A7"E8- | E2 E G F2 E2 |
"Dm"D4 A,2 C2 | D2 F2 A,2 C2 | D4 A,2 C2 | "A7"D2 F F A,2 C2 |
"Dm"D4 A,2 C2 | D2 F2 A,2 C2 | D4 A,2 C2 | "A7"D2 F F A,2 C2 | "Dm"D8- | D4 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Dek Sangke - SumSel.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Palembang, Sumatera Selatan)", character="dance", verified="once",
      lyrics="Dek sangke aku dek sangke, cempedak babuah nangke; dek sangke aku dek sangke, "
             "cempedak babuah nangke. Dek sangke aku dek sangke, awak tunak ngaku juare, "
             "alamat badan sengsare, akhirnye masuk penjare."),

    # Cing Cangkeling (Sunda). Credit: composer unknown per kompas.com
    # (2022), tirto.id and id.wikipedia.org (children's counting game song,
    # Hidayat 2005, Peperenian Urang Sunda); apakahyang.com repeats a rumour
    # naming Benny Corda. Better evidence: traditional. Melody: the MIDI file
    # in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Cingcangkeling -
    # JaBar.csv" (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com;
    # 2/4, 120 ticks a crotchet, 123 bpm), read note for note, do = C:
    # 5 6 1' | 1' 1' 2' 1' | 5 5 6 1' | 1' | 5 5 6 5 | 3 3 2 3 | 5 5 3 2 | 1 |
    # then the same with one note fewer in the first, third and fourth
    # phrases (5 . 6 1' ... 5 . 6 1' ... 5 . 6 5 ... 5 . 3 2), which carries
    # the eleven syllables of "cing cang-ke-ling ma-nuk cing-kleung cin-de-ten"
    # and "blos ka ko-long ba-pa sa-tar bu-le-neng" one a note; the file
    # plays those sixteen bars three times. No second transcription found;
    # the tune rests on the MIDI file alone (see sound_1 on that collection).
    # Chords ours.
    T("Cing Cangkeling", "2/4", 116, "C", """
"C"G2 A c | c c "G7"d c | "C"G G A c | c4 | G G A G | E E "G7"D E | "C"G G "G7"E D | "C"C4 |
"C"G2 A c | c c "G7"d c | "C"G2 A c | c4 | G2 A G | E E "G7"D E | "C"G2 "G7"E D | "C"C4 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Cingcangkeling - JaBar.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Sunda)", character="play", verified="once",
      lyrics="Cing cangkeling, manuk cingkleung cindeten; blos ka kolong, bapa satar buleneng."),

    # Gelang Sipaku Gelang (Sumatera Barat). Credit: no composer named
    # (cindriyanto.com, radiostationvision.com, traveloka.com list it as a
    # Minang children's song; sung in Singapore and Malaysia as "Geylang Si
    # Paku Geylang", a traditional folk song per legatomusiconline.com's
    # Malay medley). Traditional. Melody: the MIDI file in
    # WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Paku Gelang - SumBar.csv"
    # (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com; 480 ticks
    # a crotchet, 127 bpm), read note for note, do = C: pickup 5 |
    # 1' . 3' 5' 3' 1' | 2' - - 6 7 | 1' . 7 2' 1' 7 6 | 5 - . 1' 2' 3' |
    # 4' . 4' 6' 5' 4' | 3' . 3' 5' 4' 3' | 2' . 2' 2' 6 7 | 1' - . 1' 2' 3' |
    # (the second half again) | 1'. No second transcription found; the tune
    # rests on the MIDI file alone (see sound_1 on that collection). Chords
    # ours.
    T("Gelang Sipaku Gelang", "4/4", 112, "C", """
"C"G2 |
"C"c3 e g e2 c | "G7"d6 A B | c3 B d c B A | "C"G5 c d e |
"F"f3 f a g2 f | "C"e3 e g f2 e | "G7"d3 d d A2 B | "C"c5 c d e |
"F"f3 f a g2 f | "C"e3 e g f2 e | "G7"d3 d A3 B | "C"c6 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Paku Gelang - SumBar.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Sumatera Barat)", character="play", verified="once",
      lyrics="Gelang sipaku gelang, gelang si rama-rama; mari pulang, marilah pulang, "
             "marilah pulang bersama-sama."),

    # Bungong Jeumpa (Aceh). Credit: en.wikipedia.org "Bungong Jeumpa":
    # writer unknown; some sources name Ibrahim Abduh, native Acehnese
    # musicians hold it has no author. Better evidence: traditional.
    # Melody: the soprano (verse, bars 7-14) and soprano refrain (bars
    # 23-38) of Henri Yulianto's SATB medley "Serumpun Nada" (2017), with
    # the first stanza's words from its alto and bass lyrics (26 + 39
    # syllables; "lah" and "rom" each take three notes). The not angka quoted in
    # mawwyncha/teduh.aksara agrees in pitches and phrases (6 . 6 7 6 5/ |
    # ... | 3 3 2 1 | 7 ...) but gives the refrain once and splits the first
    # note of each verse bar; rhythm and the repeated refrain follow the SATB
    # score. Written a fourth lower (A minor to E minor, D#4-B4).
    T("Bungong Jeumpa", "4/4", 112, "Em", """
"Em"E3 F E2 "B7"^D2 | "Em"E3 F E2 "B7"^D2 | "Em"E2 F2 G2 F2 | G6 z2 |
"Em"G3 A G2 F2 | G3 A G2 F2 | G2 F2 "B7"E2 ^D2 | "Em"E6 z2 |
"Em"B4 A2 G2 | "B7"F6 z2 | A2 B2 G2 F2 | "Em"E6 z2 |
"C"G3 G F2 E2 | "B7"^D3 E F4 | G2 F2 G2 A2 | "Em"B6 z2 |
"Em"B2 B2 A2 G2 | "B7"F6 z2 | A2 B2 G2 F2 | "Em"E6 z2 |
"C"G3 G F2 E2 | "B7"^D3 E F4 | "Em"G2 F2 "B7"E2 ^D2 | "Em"E6 z2 |""",
      source=("henriyulianto/partitur-data Serumpun_Nada_Medley_Lagu_Daerah/"
              "Serumpun_Nada_Medley_Lagu_Daerah.ly (soprano bars 7-14, 23-38); "
              "mawwyncha/teduh.aksara components/nusantara/regions/data/lagu/"
              "sumatera/aceh-bungong_jeumpa.ts"),
      credit="Traditional (Aceh)", character="dance", verified="twice",
      lyrics="""Bu-ngong jeum-pa, bu-ngong jeum-pa, meu-gah di A-ceh,
bu-ngong teu-leu-beh, teu-leu-beh, in-dah la-goe-na.
Pu-teh ku-neng meu-jam-pu mi-rah,
bu-ngong si-u-lah _ _ ci-dah that ru-pa.
Ma-ngat that mu-bee meu-nyo ta-tem com,
leu-pah that ha-rom _ _ si bu-ngong jeum-pa."""),

    # sound_26: a lullaby of our own, in place of Butet: a 2021 monument
    # inscription of the Tapanuli Utara regency lists Butet among the works
    # of S. Dis Sitompul (1904-1974), whose family registered them in 2020;
    # protected, so replaced (and no transcription of it was found either).
    OWN("Ayun Ayun Bintang", "6/8", 60, "C", """
"C"E3 G3 | E2 D C3 | "F"F3 A3 | "C"G6 | "G7"F3 D3 | B,2 D F3 | "C"E3 G3 | C6 |
"F"A3 c3 | "C"G2 E C3 | "Dm"D3 F3 | "G7"E2 D B,3 | "C"E3 G3 | "F"A2 G F3 | "G7"D3 B,3 | "C"C6 |""",
        character="lullaby"),

    # Goro-Gorone, in place of Sing Sing So.
    # Sing Sing So (Batak). Credit: Guru Siddik "S. Dis" Sitompul, per his
    # family and the monument raised to it in 2021 (topmetro.news,
    # sumut.indeksnews.com); often printed as NN. Named 20th-century
    # composer: not cleared, replaced.
    # Goro-Gorone (Maluku): a lagu daerah Maluku with no composer named
    # where its words are given (anakbisa.com; hurek.blogspot.com, 2011,
    # names only Lilik Sugiarto's choir arrangement of the old tune, a set
    # song of school choir contests); traditional. Melody: the MIDI file in
    # WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Goro-Goro Ne -
    # Maluku.csv" (the 2017 lagu daerah MIDI collection,
    # midialdo.blogspot.com; 4/4, 480 ticks a crotchet, 142 bpm), read note
    # for note, do = C: 5 5 1' . 1' | 5 - - 1' 1' | 7 6 5 . 4 | 3 3 - 1 1 |
    # 2 2 5 . 4 | 3 3 - 1 1 | 2 2 1 . 7, | 1 1 - 3 4 |, the same again
    # (opening 5 - 1' . 1' | 5 5 - 1' 1'), then the refrain 6 4 1 . 4 |
    # 6 - 0 1' 7 6 | 5 3 1 . 3 | 5 - 0 5 6 5 | 4 2 7, . 2 | 4 - (3 6 5 4 |
    # 3 - 5 - | 3' - - 1' 7 |, again, closing 4 2 7, . 5, | 2' - - 1' | 1' |
    # (the one triplet, 6 5 4, as the file times it). The verse's pairs of
    # lines ("Go-ro go-ro-ne e-pa to-ka to-ka bi-a, lo-ko sa-na lo-ko ma-ri
    # lo-ko len-so ma-na-ri") fall on its eight-bar halves about a syllable
    # a note, a few held over two; the refrain ("Mes-ki no-na du-duk ja-uh
    # si-oh be-ta pang-gil trus me-nya-hut, lah la-ju-lah le-kas da-tang
    # ke-ma-ri") a syllable a note. No second transcription found; the tune
    # rests on the MIDI file alone (see sound_1 on that collection). Chords
    # ours.
    T("Goro-Gorone", "4/4", 142, "C", """
"C"G2 G2 c3 c | G6 c c | "G7"B2 A2 G3 F | "C"E2 E4 C C | "G7"D2 D2 G3 F | "C"E2 E4 C C |
"G7"D2 D2 C3 B, | "C"C2 C4 E F | "C"G4 c3 c | G2 G4 c c | "G7"B2 A2 G3 F | "C"E2 E4 C C |
"G7"D2 D2 G3 F | "C"E2 E4 C C | "G7"D2 D2 C3 B, | "C"C2 C4 c B | "F"A2 F2 C3 F | A4 z c B A |
"C"G2 E2 C3 E | G4 z G A G | "G7"F2 D2 B,3 D | F4 (3A2G2F2 | "C"E4 G4 | e6 c B |
"F"A2 F2 C3 F | A4 z c B A | "C"G2 E2 C3 E | G4 z G A G | "G7"F2 D2 B,3 G, | d6 c2 | "C"c8 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Goro-Goro Ne - Maluku.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Maluku)", character="dance", verified="once",
      lyrics="Goro gorone epa toka toka bia, loko sana loko mari loko lenso manari; kata nyong "
             "beta pinta sioh nona e manari, dengar donci a balagu sioh nona ender bahu. Meski "
             "nona duduk jauh sioh beta panggil trus menyahut, lah lajulah lekas datang kemari; "
             "pura pura tidak tahu belum ditanya sudah mau, lah sebab nona suka sendiri."),

    # sound_28: a tune of our own, in place of Lancang Kuning: no
    # transcription of it was found, so its title is not kept (its credit is
    # disputed as well: one kompasiana.com page names Sulaiman Sjafe'i).
    OWN("Angin Sore di Pantai", "3/4", 96, "D", """
"D"A4 F2 | A4 d2 | "G"B4 G2 | "D"A6 | "A7"G4 E2 | C4 E2 | "A7"G2 F2 E2 | "D"F6 |
"G"B4 B2 | "D"A4 F2 | "Em"G2 F2 E2 | "A7"E6 | "D"F4 A2 | "G"B2 d2 B2 | "A7"A2 G2 E2 | "D"D6 |""",
        character="gentle"),

    # Kelap Kelip, in place of Jaranan.
    # Jaranan (Jawa). Credit: Ki Hadi Sukatno (adjar.grid.id 2022,
    # merahputih.com, empetilu.top); a 20th-century children's-song
    # composer: not cleared, replaced.
    # Kelap Kelip ("Kelap kelip lampu di kapal", Betawi): a pantun song "yang
    # penciptanya tak diketahui" (tirto.id, which prints its words);
    # traditional. Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer
    # dataset/"[cleaned] Kelap Kelip Lampu di Kapal - Jakarta.csv" (the 2017
    # lagu daerah MIDI collection, midialdo.blogspot.com; 4/4, 480 ticks a
    # crotchet, 126 bpm, played with a little rubato, read to the nearest
    # quaver), note for note, do = C: pickup 5, 3, 5, | 1 . 2 3 5, . 6, 1 |
    # 5, . 0 . . 5, 3, 5, | 1 . 2 3 4 . 3 1 | 2 - 0 1 2 3 | 4 . 5 4 3 2 1 2 |
    # 3 . 5 . 0 1 7, 6, | 5, . 7, 1 2 . 1 7, | 1 - 0 5, 3, 5, |, again,
    # then 3 . . 4 5 - | 6 . . 3 5 - | 5 . . 4 3 - | 4 . . 3 2 - |
    # 4 . . 5 6 - | 5 . . 4 3 - | 4 . . 3 2 2 1 7, | 1 - 0 5, 3, 5, | and
    # the first eight bars once more. Each line of the pantun ("Ke-lap ke-lip
    # lam-pu di ka-pal", "a-nak ka-pal ma-in se-ko-ci", ...) falls on about
    # ten notes, a syllable a note with one or two held over. No second
    # transcription found; the tune rests on the MIDI file alone (see sound_1
    # on that collection). Chords ours.
    T("Kelap Kelip", "4/4", 144, "C", """
"C"G, E, G, |
"C"C2 D E G,2 A, C | G,2 z3 G, E, G, | "F"C2 D E F2 E C | "G7"D4 z C D E | "F"F2 G F E D C D |
"C"E2 G2 z C B, A, | "G7"G,2 B, C D2 C B, | "C"C4 z G, E, G, |
"C"C2 D E G,2 A, C | G,2 z3 G, E, G, | "F"C2 D E F2 E C | "G7"D4 z C D E | "F"F2 G F E D C D |
"C"E2 G2 z C B, A, | "G7"G,2 B, C D2 C B, | "C"C6 z2 |
"C"E3 F G4 | "Am"A3 E G4 | "C"G3 F E4 | "G7"F3 E D4 | "F"F3 G A4 | "C"G3 F E4 |
"G7"F3 E D D C B, | "C"C4 z G, E, G, |
"C"C2 D E G,2 A, C | G,4 z G, E, G, | "F"C2 D E F2 E C | "G7"D4 z C D E | "F"F2 G F E D C D |
"C"E2 G2 z C B, A, | "G7"G,2 B, C D2 C B, | "C"C4 z |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Kelap Kelip Lampu di Kapal - "
             "Jakarta.csv (MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Betawi)", character="gentle", verified="once",
      lyrics="Kelap kelip lampu di kapal, anak kapal main sekoci, air mata jatuh di bantal, "
             "aduh, yang dinanti belum kembali. Pulau Pandan jauh di tengah, di balik Pulau "
             "Angsa Dua, hancur badan di kandung tanah, amboi, budi baik terkenang jua."),

    # Padang Bulan (Jawa). Credit: Sunan Giri (1442-1506) per tirto.id
    # citing Atlas Wali Songo (2016), tebuireng.online, kids.grid.id; else
    # unknown. Public domain either way. Melody: the MIDI file in
    # WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Padang Wulan - JaTeng.csv"
    # (the 2017 lagu daerah MIDI collection, midialdo.blogspot.com; 120 ticks
    # a crotchet, 128 bpm; written an octave above the voice), read note for
    # note, do = Bb: pickup 5 | 5 4 3 5 | 1 3 2 4 | 7, 2 1 - | - 0 5 |
    # 6 7 1' - | 7 1' 2' 1' | 7 6 5 - | - 0 5 | 6 7 1' - | 1' - 0 7 |
    # 6 5 6 - | 4 - 0 1' | 7 6 5 5 | 1 4 3 3 | 2 2 1 - | -, in crotchets,
    # one a syllable: "pa-dhang bu-lan
    # pa-dhang-e ka-ya ri-na" on the second line's eleven notes,
    # "nge-li-ngake a-ja pa-dha tu-ru so-re" on the last line's twelve. The
    # file plays this twice and its last two lines a third time. No second
    # transcription found; the tune rests on the MIDI file alone (see sound_1
    # on that collection). Chords ours.
    T("Padang Bulan", "4/4", 120, "Bb", """
"Bb"F2 |
"Bb"F2 _E2 D2 F2 | _B,2 D2 "F7"C2 _E2 | A,2 C2 "Bb"_B,4- | _B,4 z2 F2 |
"Eb"G2 A2 "Bb"_B4 | "F7"A2 _B2 c2 _B2 | A2 G2 "Bb"F4- | F4 z2 F2 |
"Eb"G2 A2 "Bb"_B4 | _B4 z2 A2 | "Cm"G2 F2 "Eb"G4 | "F7"_E4 z2 _B2 |
"F7"A2 G2 "Bb"F2 F2 | "Eb"_B,2 _E2 "Bb"D2 D2 | "F7"C2 C2 "Bb"_B,4- | _B,4 z2 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Padang Wulan - JaTeng.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Jawa), attributed to Sunan Giri",
      character="play", verified="once",
      lyrics="Yo prakanca dolanan ing njaba, padhang bulan padhange kaya rina; rembulane "
             "sing awe-awe, ngelingake aja padha turu sore."),

    # sound_31: a tune of our own, in place of Sluku-Sluku Bathok (no
    # transcription found).
    OWN("Tepuk Tangan Si Kecil", "4/4", 120, "C", """
"C"G2 E2 G2 E2 | G2 A2 G4 | "F"A2 F2 A2 F2 | "C"G6 z2 |
"G7"F2 D2 F2 D2 | F2 G2 F4 | "C"E2 G2 "G7"F2 D2 | "C"C6 z2 |
"C"c2 c2 B2 c2 | "F"A2 A2 F4 | "G7"G2 G2 A2 B2 | "C"c6 z2 |
"Am"A2 c2 "F"A2 F2 | "C"G2 E2 C2 E2 | "G7"D2 F2 E2 D2 | "C"C6 z2 |""", character="play"),

    # sound_32: a tune of our own, in place of Te Kate Dipanah (no
    # transcription found).
    OWN("Kereta Pisang Berangkat", "2/4", 120, "G", """
"G"G B d B | G B d2 | "C"e e c e | "G"d4 | "D7"c A F A | c B A2 | "D7"A B c A | "G"B G G2 |
"C"E G c G | "G"D G B2 | "A7"^C E G E | "D7"F4 | "G"d B G B | "C"c A "G"B G | "D7"A F D F | "G"G4 |""",
        character="play"),

    # sound_33: a tune of our own, in place of Dondong Opo Salak: credited to
    # Kris Biantoro (died 13 August 2013); protected, replaced.
    OWN("Bebek Kecil Berenang", "6/8", 84, "F", """
"F"c2 A F2 A | c2 A c3 | "Bb"d2 B d2 B | "F"c6 | "C7"B2 G E2 G | B2 G B3 | "C7"A2 G F2 E | "F"F6 |
"Bb"F2 B d2 B | "F"c2 A F3 | "Gm"G2 B "C7"A2 G | "F"A6 | "F"c2 c A2 F | "Bb"B2 d "F"c2 A | "C7"G2 E G2 E | "F"F6 |""",
        character="play"),

    # sound_34: Sayang Kene (Maluku), in place of Kole-Kole (no
    # transcription of Kole-Kole found). Credit: the head of PAPRI Maluku,
    # Buce Tomalewung, counts it among the Maluku folk songs with no composer
    # ("Sebagian besar lagu rakyat Maluku tidak memakai pencipta, termasuk
    # lagu Sayang Kanee", news.detik.com, 4 October 2007); traditional.
    # Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned]
    # Sayangkene - Maluku.csv" (the 2017 lagu daerah MIDI collection, see
    # sound_1; 4/4, 480 ticks a crotchet, 132 bpm), read note for note, do = C:
    # | 1' . 5 . . . | 1' - . 6 1' | 2' . 7 1' 7 1' | 3' . 2' 1' 7 5 | 3 . 5 ... |,
    # 24 bars, one note a syllable. One source; chords ours.
    T("Sayang Kene", "4/4", 120, "C", """
"C"c3 G5 | c6 A c | "G7"d3 B2 c B c | "C"e3 d2 c B G |
E3 G5 | "F"A3 F2 A c A | "G7"G3 B5 | "C"c6 e c |
G3 E2 F G A | c6 d e | c6 G E | "G7"F3 G2 A B c |
"F"A3 c2 A F A | "C"G6 F G | "G7"B3 d2 B G B | "C"e6 c E |
G3 e5 | c3 e2 d e d | "G7"B3 G5 | "C"E3 G5 |
"G7"B3 G2 B G B | "C"c3 B2 c d c | "G7"B3 c2 B A G | "C"E3 G5 |""",
      source=MIDI_SOURCE % "Sayangkene - Maluku",
      credit="Traditional (Maluku); no composer (PAPRI Maluku, 2007)", character="dance", verified="once"),

    # Hela Rotan (Maluku). Credit: a tug-of-war dolanan, "traditional
    # Indonesian folksong" (kumparan.com 2020; Ken Steven choral arrangement
    # notes). Traditional. Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer
    # dataset/"[cleaned] Hela Rotane - Maluku.csv" (the 2017 lagu daerah MIDI
    # collection, midialdo.blogspot.com; 2/4, 120 ticks a crotchet, 100 bpm;
    # the file plays the song three times, the first an octave up), read note
    # for note, do = C: 1 1 | 5, 5, 6, 7, | 1 3 1 | 5, 6, 7, | 1 1 |
    # 5 5 6 5 | 3 - | 1 - | 6 6 | 6 6 6 6 | 5 5 #4 5 | 6 5 3 1 | 2 2 |
    # 5, 5, 6, 7, | 1 3 | 5 - |, the second half again ending 1 3 | 1 -. It
    # carries the words one syllable a note: twenty notes for "He-la he-la
    # ro-tan-e ro-tan-e, ti-fa Ja-wa Ja-wa-e ba-bu-nyi" and twenty-three for
    # "Ro-tan ro-tan su-dah pu-tus su-dah pu-tus, u-jung du-a du-a ba-ku
    # da-pa-e" (the words as kumparan.com and the Ken Steven notes give them).
    # No second transcription found; the tune rests on the MIDI file alone
    # (see sound_1 on that collection). Chords ours.
    T("Hela Rotan", "2/4", 100, "C", """
"C"C2 C2 | "G7"G, G, A, B, | "C"C2 E C | "G7"G,2 A, B, | "C"C2 C2 | G G A G | E4 | C4 |
"F"A2 A2 | A A A A | "C"G G ^F G | A G E C | "G7"D2 D2 | G, G, A, B, | "C"C2 E2 | G4 |
"F"A2 A2 | A A A A | "C"G G ^F G | A G E C | "G7"D2 D2 | G, G, A, B, | "C"C2 E2 | C4 |""",
      source="WiraDKP/RNN_MIDI_Composer dataset/[cleaned] Hela Rotane - Maluku.csv "
             "(MIDI from a 2017 lagu daerah collection, midialdo.blogspot.com)",
      credit="Traditional (Maluku)", character="play", verified="once",
      lyrics="Hela hela rotan e rotan e, tifa Jawa Jawa e babunyi; rotan rotan sudah putus, "
             "sudah putus, ujung dua dua bakudapa e."),

    # sound_36: a tune of our own, in place of Janger: credited to I Gde
    # Dharna (1931-2015); protected, replaced.
    OWN("Tari Gendang Kelapa", "4/4", 116, "Dm", """
"Dm"D2 F2 A2 F2 | A2 d2 A4 | "Gm"G2 B2 d2 B2 | "Dm"A6 z2 |
"A7"^C2 E2 G2 E2 | "Dm"F2 A2 d4 | "Gm"B2 A2 "A7"G2 E2 | "Dm"D6 z2 |
"F"c2 c2 A2 c2 | "Bb"d2 d2 B4 | "C7"c2 B2 A2 G2 | "F"A6 z2 |
"Dm"d2 A2 F2 D2 | "Gm"G2 B2 "Dm"A2 F2 | "A7"E2 G2 ^C2 E2 | "Dm"D6 z2 |""", character="dance"),

    # sound_37: a tune of our own, in place of Meong-Meong (no transcription
    # found).
    OWN("Kucing Kecil Main Bola", "4/4", 116, "F", """
"F"F2 A2 c2 A2 | "Bb"B2 d2 c4 | "C7"B2 G2 E2 G2 | "F"A2 F2 F4 |
"F"A2 c2 f2 c2 | "Bb"d2 B2 "F"c4 | "Gm"B2 A2 "C7"G2 E2 | "F"F6 z2 |
"Bb"d2 d2 c2 B2 | "F"c2 A2 F4 | "C7"G2 A2 B2 c2 | "F"A6 z2 |
"Dm"d2 A2 "Bb"B2 G2 | "F"A2 F2 "C7"G2 E2 | "C7"G2 B2 A2 G2 | "F"F6 z2 |""", character="play"),

    # sound_38: Ona Miate (Nusa Tenggara Timur), in place of Bolelebo, which a
    # 2015 page (traveloka.com) credits to Cornelis Frans: not cleared.
    # Credit: a lagu daerah of NTT; no page found names a composer.
    # Melody: the MIDI file in WiraDKP/RNN_MIDI_Composer dataset/"[cleaned]
    # Ona Miate - NTT.csv" (the 2017 lagu daerah MIDI collection; 4/4, 480
    # ticks a crotchet, 132 bpm), read note for note, do = C: its verse (bars
    # 1-8, the first line twice) and refrain (bars 10-18), leaving out the
    # bar of rest between them and the second refrain. One source; chords ours.
    T("Ona Miate", "4/4", 112, "C", """
"C"c c G G c c2 c | c c G G c c3 | c c d c "G7"c B2 B | B B B A G4 |
"C"c c G G c c2 c | c c G G c c3 | c c d c "G7"c B2 B | B B B A G4 |
z2 "F"c c f f2 f | "C"e e e d c2 B c | "G7"d d3 "C"e e e e | c8 |
c4 c2 G E | c6 G G | c c2 c/2 c/2 c c c c | "F"A A3 "C"G G G A |
"C"c8 |""",
      source=MIDI_SOURCE % "Ona Miate - NTT",
      credit="Traditional (Nusa Tenggara Timur)", character="gentle", verified="once"),

    # sound_39: Yamu Ame Tonge (Dayak Lundayeh, Krayan; the collection files
    # it under Kalimantan Timur), in place of Cik Cik Periuk (no transcription
    # found). Credit: a folk song of the Lundayeh of Krayan, "Oh gadis,
    # datanglah padaku"; kaltarastories.com (2023) names only the arranger of
    # a 2023 recording, no composer; traditional. Melody: the MIDI file in
    # WiraDKP/RNN_MIDI_Composer dataset/"[cleaned] Yamu Ame Tonge -
    # KalTim.csv" (the 2017 lagu daerah MIDI collection; 4/4, 480 ticks a
    # crotchet, 120 bpm), one pass read note for note, do = C: pickup 5, |
    # 1 . 1 1 2 . 4 4 | 3 - - 5, 5, 5, | ... | 1 - - |. One source; chords ours.
    T("Yamu Ame Tonge", "4/4", 112, "C", """
G,2 | "C"C2 C C "G7"D2 F F | "C"E5 G, G, G, | C2 C C "G7"D2 F2 |
"C"E5 C C C | "G7"D2 D D E2 D2 | "C"C6 F2 | "F"F2 F F "G7"G2 F2 |
"C"E5 C B, C | "G7"D D D D E2 D2 | "C"C6 F2 | "F"F2 F F "G7"G2 F2 |
"C"E5 C B, C | "G7"D D D D E2 D2 | "C"C6 |""",
      source=MIDI_SOURCE % "Yamu Ame Tonge - KalTim",
      credit="Traditional (Dayak Lundayeh, Kalimantan)", character="play", verified="once"),

    # sound_40: a tune of our own, in place of Tanduk Majeng: credited to
    # R. Amiruddin Tjitraprawira (1920-1975); protected, replaced.
    OWN("Perahu Nelayan Pulang", "6/8", 66, "G", """
"G"D2 G B2 d | "C"c2 B A3 | "D7"A2 F D2 F | "G"G6 | "Em"B2 G E2 G | "Am"A2 c B3 | "D7"A2 G F2 A | "G"G6 |
"C"E2 G c2 e | "G"d2 B G3 | "Am"A2 c "D7"B2 A | "G"B6 | "G"d2 B G2 B | "C"c2 e "G"d2 B | "D7"A2 F D2 F | "G"G6 |""",
        character="gentle"),
]

INDONESIAN = INDONESIAN_1_20 + INDONESIAN_21_40
