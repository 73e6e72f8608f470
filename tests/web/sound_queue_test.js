#!/usr/bin/env node
// The queue the page's audio node plays the frames' mixes from
// (platform/web/shell/valquen-audio.js): in order across the ring's end, a
// lead before it plays and again after it ran dry, the newest kept when full.
'use strict';

const assert = require('assert');
const path = require('path');
const {SoundQueue} = require(path.join(__dirname, '../../platform/web/shell/valquen-audio.js'));

// A mix of `frames` frames numbered from `first`: left n, right -n.
function mix(first, frames) {
  const channels = new Float32Array(2 * frames);
  for (let i = 0; i < frames; ++i) {
    channels[i] = first + i;
    channels[frames + i] = -(first + i);
  }
  return channels;
}

// One block of `frames` from the queue: the left samples, checking the right.
function block(queue, frames) {
  const left = new Float32Array(frames), right = new Float32Array(frames);
  queue.fill(left, right);
  for (let i = 0; i < frames; ++i) assert.strictEqual(right[i], -left[i] || 0, 'right mirrors left');
  return Array.from(left);
}

const range = (from, count) => Array.from({length: count}, (_, i) => from + i);
const zeros = (count) => new Array(count).fill(0);

const cases = {
  'waits for a block and its lead, then plays in order'() {
    const queue = new SoundQueue(3, 10);
    queue.push(mix(1, 4));
    assert.deepStrictEqual(block(queue, 2), zeros(2), 'four frames are less than two and a lead');
    queue.push(mix(5, 1));
    assert.deepStrictEqual(block(queue, 2), [1, 2]);
    assert.deepStrictEqual(block(queue, 2), [3, 4], 'once playing, it plays what it has');
  },
  'ran dry: the rest silence, then a lead again'() {
    const queue = new SoundQueue(1, 10);
    queue.push(mix(1, 3));
    assert.deepStrictEqual(block(queue, 2), [1, 2]);
    assert.deepStrictEqual(block(queue, 2), [3, 0]);
    queue.push(mix(4, 2));
    assert.deepStrictEqual(block(queue, 2), [0, 0], 'two frames are less than a block and a lead');
    queue.push(mix(6, 1));
    assert.deepStrictEqual(block(queue, 2), [4, 5]);
  },
  'mixes across the ring\'s end stay in order'() {
    const queue = new SoundQueue(0, 5);
    for (let first = 1; first < 40; first += 3) {
      queue.push(mix(first, 3));
      assert.deepStrictEqual(block(queue, 3), range(first, 3));
    }
  },
  'full: the oldest give way'() {
    const queue = new SoundQueue(0, 5);
    queue.push(mix(1, 4));
    queue.push(mix(5, 3));
    assert.deepStrictEqual(block(queue, 5), range(3, 5));
    assert.strictEqual(queue.queued, 0);
  },
  'a mix longer than the ring: its newest frames'() {
    const queue = new SoundQueue(0, 4);
    queue.push(mix(1, 2));
    queue.push(mix(3, 7));
    assert.deepStrictEqual(block(queue, 4), range(6, 4));
  },
  'at 44.1 kHz: three frames\' lead, a fifth of a second at most'() {
    const queue = SoundQueue.forRate(44100);
    assert.strictEqual(queue.leadFrames, 2205);
    assert.strictEqual(queue.maxFrames, 8820);
  },
};

let failed = 0;
for (const [name, run] of Object.entries(cases)) {
  try {
    run();
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}
console.log(failed ? `sound queue: ${failed} failed` : `sound queue: ${Object.keys(cases).length} passed`);
process.exit(failed ? 1 : 0);
