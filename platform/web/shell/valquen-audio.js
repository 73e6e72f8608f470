// What the page's audio node plays: the frames' mixes, one after another.
// Loaded twice: as a page script (the queue, for the script processor the
// page falls back on) and as the audio worklet's module, where it also
// registers the node that plays from the queue on the audio thread itself,
// so playing wakes the page's own thread for nothing.
'use strict';

// The frames' mixes in a ring of maxFrames a channel, so that a frame's mix
// costs a copy and nothing to collect. The queue holds a lead before it
// plays, and again after it ran dry, so a frame that comes a little late is
// a moment of silence rather than a click in every block; when full it
// drops the oldest, so a node that stops playing (the page hidden, the
// audio asleep) plays the newest when it starts again.
class SoundQueue {
  constructor(leadFrames, maxFrames) {
    this.leadFrames = leadFrames;
    this.maxFrames = maxFrames;
    this.left = new Float32Array(maxFrames);
    this.right = new Float32Array(maxFrames);
    this.start = 0;  // the oldest frame's place in the ring
    this.queued = 0;
    this.playing = false;
  }

  // A mix: its left samples, then as many right ones.
  push(channels) {
    const frames = channels.length / 2;
    const kept = Math.min(frames, this.maxFrames);  // of a longer one, the newest
    const over = this.queued + kept - this.maxFrames;
    if (over > 0) {
      this.start = (this.start + over) % this.maxFrames;
      this.queued -= over;
    }
    let at = (this.start + this.queued) % this.maxFrames;
    for (let from = frames - kept; from < frames;) {
      const take = Math.min(frames - from, this.maxFrames - at);
      this.left.set(channels.subarray(from, from + take), at);
      this.right.set(channels.subarray(frames + from, frames + from + take), at);
      from += take;
      at = (at + take) % this.maxFrames;
    }
    this.queued += kept;
  }

  // Fills both channels' blocks; the frames it had, the rest silence.
  fill(left, right) {
    const want = left.length;
    if (!this.playing && this.queued >= want + this.leadFrames) this.playing = true;
    const have = this.playing ? Math.min(want, this.queued) : 0;
    for (let done = 0; done < have;) {
      const take = Math.min(have - done, this.maxFrames - this.start);
      left.set(this.left.subarray(this.start, this.start + take), done);
      right.set(this.right.subarray(this.start, this.start + take), done);
      done += take;
      this.start = (this.start + take) % this.maxFrames;
    }
    this.queued -= have;
    left.fill(0, have);
    right.fill(0, have);
    if (have < want) this.playing = false;
    return have;
  }
}

// Three frames' worth of lead (at 60 frames a second), at most 0.2 s.
SoundQueue.kLeadSeconds = 3 / 60;
SoundQueue.kMaxSeconds = 0.2;
SoundQueue.forRate = (rate) =>
  new SoundQueue(Math.round(rate * SoundQueue.kLeadSeconds), Math.round(rate * SoundQueue.kMaxSeconds));

if (typeof module === 'object') module.exports = {SoundQueue};  // for its test under Node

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
