// What the page's audio node plays: the frames' mixes, one after another.
// Loaded twice: as a page script (the queue, for the script processor the
// page falls back on) and as the audio worklet's module, where it also
// registers the node that plays from the queue on the audio thread itself,
// so playing wakes the page's own thread for nothing.
'use strict';

// Each chunk is one frame's mix, its left samples then its right. The queue
// holds a lead before it plays, and again after it ran dry, so a frame that
// comes a little late is a moment of silence rather than a click in every
// block; it holds at most maxFrames, dropping the oldest, so a node that
// stops playing (the page hidden, the audio asleep) plays the newest when
// it starts again.
class SoundQueue {
  constructor(leadFrames, maxFrames) {
    this.leadFrames = leadFrames;
    this.maxFrames = maxFrames;
    this.chunks = [];
    this.head = 0;  // frames of the first chunk already played
    this.queued = 0;
    this.playing = false;
  }

  push(chunk) {
    this.chunks.push(chunk);
    this.queued += chunk.length / 2;
    while (this.queued > this.maxFrames) {
      const left = this.chunks[0].length / 2 - this.head;
      const drop = Math.min(left, this.queued - this.maxFrames);
      this.queued -= drop;
      this.head += drop;
      if (drop === left) {
        this.chunks.shift();
        this.head = 0;
      }
    }
  }

  // Fills both channels' blocks; the frames it had, the rest silence.
  fill(left, right) {
    const want = left.length;
    if (!this.playing && this.queued >= want + this.leadFrames) this.playing = true;
    let done = 0;
    while (this.playing && done < want && this.chunks.length) {
      const chunk = this.chunks[0], frames = chunk.length / 2;
      const take = Math.min(want - done, frames - this.head);
      left.set(chunk.subarray(this.head, this.head + take), done);
      right.set(chunk.subarray(frames + this.head, frames + this.head + take), done);
      done += take;
      this.head += take;
      if (this.head === frames) {
        this.chunks.shift();
        this.head = 0;
      }
    }
    this.queued -= done;
    left.fill(0, done);
    right.fill(0, done);
    if (done < want) this.playing = false;
    return done;
  }
}

// Three frames' worth of lead (at 60 frames a second), at most 0.2 s.
SoundQueue.kLeadSeconds = 3 / 60;
SoundQueue.kMaxSeconds = 0.2;
SoundQueue.forRate = (rate) =>
  new SoundQueue(Math.round(rate * SoundQueue.kLeadSeconds), Math.round(rate * SoundQueue.kMaxSeconds));

if (typeof registerProcessor === 'function') {
  // The page posts each frame's mix to the node's port; the node says how
  // many blocks it has played now and then (the first, then every 64th:
  // a few times a second), for the page's audio check.
  class MixPlayer extends AudioWorkletProcessor {
    constructor() {
      super();
      this.queue = SoundQueue.forRate(sampleRate);
      this.played = 0;
      this.port.onmessage = (event) => this.queue.push(event.data);
    }

    process(inputs, outputs) {
      const [left, right] = outputs[0];
      if (this.queue.fill(left, right) > 0 && this.played++ % 64 === 0) {
        this.port.postMessage(this.played);
      }
      return true;
    }
  }
  registerProcessor('valquen-mix', MixPlayer);
}
