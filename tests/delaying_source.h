// Slow storage for tests and benchmarks: a byte source whose every read
// waits a while first (5-50 ms by default, from a seeded generator, so runs
// repeat), as a busy SD card or network drive makes reads wait.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "runtime/asset_reader.h"

namespace vq::test {

// Shared by the sources it slows; waits only while `on`.
class ReadDelay {
 public:
  explicit ReadDelay(int min_ms = 5, int max_ms = 50, unsigned seed = 1)
      : rng_(seed), ms_(min_ms, max_ms) {}
  std::atomic<bool> on{true};
  std::atomic<int> reads{0};  // reads that waited

  void wait() {
    if (!on.load()) return;
    int ms;
    {
      std::lock_guard lock(mu_);
      ms = ms_(rng_);
    }
    reads.fetch_add(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }

 private:
  std::mutex mu_;
  std::mt19937 rng_;
  std::uniform_int_distribution<int> ms_;
};

class DelayingSource : public ByteSource {
 public:
  DelayingSource(std::unique_ptr<ByteSource> inner, std::shared_ptr<ReadDelay> delay)
      : inner_(std::move(inner)), delay_(std::move(delay)) {}
  std::uint64_t size() const override { return inner_->size(); }
  std::int64_t read_at(std::uint64_t offset, void* out, std::size_t length) override {
    delay_->wait();
    return inner_->read_at(offset, out, length);
  }

 private:
  std::unique_ptr<ByteSource> inner_;
  std::shared_ptr<ReadDelay> delay_;
};

}  // namespace vq::test
