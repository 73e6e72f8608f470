// One frame of the runtime with 100 elements: press delivery, a per-frame
// handler each, depth-sorted drawing of their sprites.
#include <benchmark/benchmark.h>

#include "runtime/scene.h"

namespace vq {
namespace {

class NullDrawing : public DrawingService {
 public:
  void fill_rect(double, double, double, double) override { ++ops; }
  void text(double, double, std::string_view) override { ++ops; }
  void sprite(const Sprite&, int, double, double, double) override { ++ops; }
  long ops = 0;
};

class TapInput : public InputService {
 public:
  InputState sample() override {
    InputState s;
    s.pointer_x = 240;
    s.pointer_y = 320;
    s.pressed = (++frame % 2) == 0;
    return s;
  }
  long frame = 0;
};

void BM_FrameWith100Elements(benchmark::State& state) {
  NullDrawing drawing;
  TapInput input;
  SpriteSet sprites;
  sprites.add({"s", 40, 40, 20, 20, 1});
  Scene scene({nullptr, &drawing, &input, nullptr, nullptr, nullptr}, std::move(sprites));
  ElementKind kind;
  kind.name = "thing";
  kind.sprite = scene.sprite("s");
  kind.on_step = [](Scene&, Instance& self) { self.angle += 1; };
  kind.on_press = [](Scene&, Instance& self) { self.frame += 1; };
  KindId id = scene.add_kind(std::move(kind));
  for (int i = 0; i < 100; ++i) scene.create(id, (i % 10) * 48.0, (i / 10) * 64.0, i % 7);
  for (auto _ : state) scene.run_frame();
  benchmark::DoNotOptimize(drawing.ops);
}
BENCHMARK(BM_FrameWith100Elements);

}  // namespace
}  // namespace vq
