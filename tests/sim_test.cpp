// The scenario script language and the valquen-sim command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/json.h"
#include "tests/scratch_dir.h"
#include "tools/sim/runner.h"
#include "tools/sim/script.h"

namespace vq::sim {
namespace {

std::vector<Command> parse_ok(std::string_view text) {
  auto parsed = parse_script(text);
  if (auto* error = std::get_if<ScriptError>(&parsed)) ADD_FAILURE() << error->text();
  return std::get<std::vector<Command>>(parsed);
}

TEST(ScriptTest, ParsesEveryCommand) {
  auto commands = parse_ok(
      "# a comment\n"
      "press 10 20.5\n"
      "release @o_next3   # trailing comment\n"
      "\n"
      "move -3 4\n"
      "key backspace\n"
      "notify id=9817 type=interstitial_load loaded=1\n"
      "ad-status Not ready\n"
      "frame\n"
      "frame 30\n"
      "tap 1 2\n"
      "dump\n");
  ASSERT_EQ(commands.size(), 10u);
  EXPECT_EQ(commands[0].type, Command::Type::press);
  EXPECT_EQ(commands[0].point.y, 20.5);
  EXPECT_EQ(commands[1].point.kind, "o_next3");
  EXPECT_EQ(commands[1].line, 3);
  EXPECT_EQ(commands[2].point.x, -3);
  EXPECT_EQ(commands[4].notification.number("id"), 9817);
  EXPECT_EQ(commands[4].notification.text("type"), "interstitial_load");
  EXPECT_EQ(commands[5].text, "Not ready");
  EXPECT_EQ(commands[6].count, 1);
  EXPECT_EQ(commands[7].count, 30);
  EXPECT_EQ(commands[9].type, Command::Type::dump);
}

TEST(ScriptTest, BadLinesNameTheirLine) {
  struct Case {
    const char* script;
    int line;
  } cases[] = {
      {"jump 1 2", 1},  {"frame\npress 1", 2},
      {"press a b", 1}, {"frame 0", 1},
      {"frame -2", 1},  {"frame 2 3", 1},
      {"key enter", 1}, {"notify", 1},
      {"notify =3", 1}, {"ad-status", 1},
      {"dump now", 1},  {"\n\npress 1 nan", 3},
      {"tap @", 1},     {"frame\n\v\n\f\ndump now", 4},
  };
  for (const Case& c : cases) {
    auto parsed = parse_script(c.script);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.script;
    const ScriptError& error = std::get<ScriptError>(parsed);
    EXPECT_EQ(error.line, c.line) << c.script;
    EXPECT_EQ(error.text().rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << error.text();
  }
}

// A 10 MB word in each place a script's word is echoed: the message shows
// its start, cut short.
TEST(ScriptTest, ABadWordIsEchoedCutShort) {
  const std::string word(10'000'000, '7');
  for (const std::string& script :
       {"frame " + word, "x" + word, "notify " + word, "frame 1" + word + "x"}) {
    auto parsed = parse_script(script);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
    const std::string text = std::get<ScriptError>(parsed).text();
    EXPECT_LT(text.size(), 100u) << text.substr(0, 100);
    EXPECT_NE(text.find("...'"), std::string::npos) << text.substr(0, 100);
  }
  EXPECT_EQ(shown_token("short"), "'short'");
  // Cut before a character, never inside one.
  std::string e_acute;
  for (int i = 0; i < 30; ++i) e_acute += "\xC3\xA9";
  EXPECT_EQ(shown_token(e_acute), "'" + e_acute.substr(0, kShownTokenBytes) + "...'");
  EXPECT_EQ(shown_token("a" + e_acute), "'a" + e_acute.substr(0, kShownTokenBytes - 2) + "...'");
}

// The dump is JSON, and JSON is UTF-8: what is not becomes U+FFFD.
TEST(JsonTest, QuotedTextIsAlwaysValidUtf8) {
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"plain \"x\"\n", "\"plain \\\"x\\\"\\n\""},
      {"Bur\xC3\xBCng \xE2\x82\xAC \xF0\x9F\x8E\xB5",
       "\"Bur\xC3\xBCng \xE2\x82\xAC \xF0\x9F\x8E\xB5\""},
      {"a\xFF"
       "b",
       "\"a\\ufffdb\""},                                         // never in UTF-8
      {"\xC0\xAF", "\"\\ufffd\\ufffd\""},                        // overlong '/'
      {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},             // a surrogate
      {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // above U+10FFFF
      {"\xE2\x82", "\"\\ufffd\\ufffd\""},                        // cut off at the end
      {"\xE2\x82x", "\"\\ufffd\\ufffdx\""},                      // cut off before a letter
      {"\xA9", "\"\\ufffd\""},                                   // a lone continuation
  };
  for (const Case& c : cases) EXPECT_EQ(json::quote(c.text), c.quoted) << c.text;
}

std::string run_sim(const std::string& script, int& status, const std::string& options = "") {
  const vq::testing::ScratchDir dir("vq_sim_script");
  const std::string path = (dir / "script.txt").string();
  std::ofstream(path) << script;
  const std::string command = std::string(VALQUEN_SIM_PATH) + " " + options + " " + path + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  status = WEXITSTATUS(pclose(pipe));
  return out;
}

TEST(SimCommandTest, RunsAScriptAndDumps) {
  int status = -1;
  std::string out = run_sim("frame 3\ndump\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("\"frame\":3"), std::string::npos) << out;
  EXPECT_NE(out.find("\"room\":"), std::string::npos) << out;
  EXPECT_NE(out.find("\"ended\":false"), std::string::npos) << out;
  for (const char* key :
       {"elements", "playbacks", "start_positions", "draws", "urls", "shares", "log", "ads"}) {
    EXPECT_NE(out.find(std::string("\"") + key + "\":"), std::string::npos) << key;
  }
}

TEST(SimCommandTest, BadLineExitsTwoWithItsNumber) {
  int status = -1;
  std::string out = run_sim("frame\nfly away\n", status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("line 2: "), std::string::npos) << out;
  out = run_sim("frame\ntap @no_such_kind\n", status);
  EXPECT_EQ(status, 2);
  EXPECT_NE(out.find("line 2: "), std::string::npos) << out;
  run_sim("dump\n", status, "--display 10x");
  EXPECT_EQ(status, 2);
  out = run_sim("tap @" + std::string(1'000'000, 'k') + "\n", status);
  EXPECT_EQ(status, 2);
  EXPECT_LT(out.size(), 200u);
}

// A catalogue whose title is not UTF-8 still gives valid JSON: the list's
// row shows the title with U+FFFD where the bad bytes were.
TEST(SimCommandTest, ATitleThatIsNotUtf8StillDumpsValidJson) {
  namespace fs = std::filesystem;
  const vq::testing::ScratchDir scratch("vq_sim_titles");
  const fs::path& dir = scratch.path();
  const fs::path assets = fs::path(VALQUEN_SOURCE_ASSETS);
  fs::copy(assets / "sprites", dir / "sprites", fs::copy_options::recursive);
  std::ifstream in(assets / "catalogue.txt");
  std::ofstream out(dir / "catalogue.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("0\t", 0) == 0) line = "0\tsound_1\tTudung\xFF\xFEPeriuk";
    out << line << "\n";
  }
  out.close();
  int status = -1;
  const std::string dump =
      run_sim("tap @o_main\ntap @o_indo\ntap @object7\nframe 5\ndump\n", status,
              "--assets " + dir.string() + " --sounds " + (assets / "sounds").string());
  EXPECT_EQ(status, 0) << dump.substr(0, 300);
  EXPECT_NE(dump.find("Tudung\\ufffd\\ufffdPeriuk"), std::string::npos);
  EXPECT_EQ(dump.find('\xFF'), std::string::npos);
  EXPECT_EQ(dump.find('\xFE'), std::string::npos);
}

// The pictures are the point of --png: one that cannot be written fails
// the run.
TEST(SimCommandTest, APictureThatCannotBeWrittenExitsOne) {
  const std::filesystem::path png_runner =
      std::filesystem::path(VALQUEN_SIM_PATH).parent_path() / "valquen-sim-png";
  if (!std::filesystem::exists(png_runner)) GTEST_SKIP() << "no SDL build";
  int status = -1;
  const std::string out = run_sim("dump\n", status, "--png /proc/no/such/folder");
  EXPECT_EQ(status, 1) << out.substr(0, 300);
  EXPECT_NE(out.find("cannot write /proc/no/such/folder/dump-0.png"), std::string::npos)
      << out.substr(0, 300);
}

}  // namespace
}  // namespace vq::sim
