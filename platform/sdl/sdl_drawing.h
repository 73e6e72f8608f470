// The drawing service on an SDL_Renderer. Room units go through the room
// view to the renderer's output pixels; sprites and text are rasterised at
// that scale so they stay sharp on any screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/common/overlay_canvas.h"
#include "platform/common/text_size.h"
#include "platform/common/view_mapping.h"
#include "runtime/drawing_service.h"
#include "runtime/platform_services.h"
#include "runtime/problem_report.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace vq {

// The room's background, and the window around the display on the desktop.
inline constexpr Rgb kBackground{255, 255, 255};
inline constexpr Rgb kOutside{32, 32, 36};

// A font file past this size is a bad asset (the app's is 0.7 MB).
inline constexpr std::uint64_t kMaxFontBytes = 32 << 20;

// Sprites and the font are read as the untrusted files they are: a sprite
// that is missing, unreadable, not a regular file, empty, not SVG, too large
// or too complex to rasterise (see svg_check.h) is named once in the log and
// drawn as nothing; a bad font likewise, and then no text is drawn. Press
// areas come from the sprite manifest, so the app goes on working.
class SdlDrawing : public DrawingService, public OverlayCanvas {
 public:
  // The renderer and assets must outlive the drawing. Bad files are
  // reported to `log` (the front end's OS log).
  SdlDrawing(SDL_Renderer* renderer, const AssetReader& assets, ProblemReport log = {});
  ~SdlDrawing() override;
  SdlDrawing(const SdlDrawing&) = delete;
  SdlDrawing& operator=(const SdlDrawing&) = delete;

  // Room units and display pixels to output pixels; the display's size in
  // display pixels (painted in the background colour each frame).
  void set_views(ViewTransform room, ViewTransform display, int display_w, int display_h);
  const ViewTransform& room_transform() const { return room_; }

  // Clears the output and forgets text not drawn in the previous frame.
  void begin_frame() override;
  // Starts a frame that repaints only some areas of what is there (each
  // with repaint_area, then the whole frame's drawing): text not drawn in
  // the previous frame is forgotten, as by begin_frame.
  void begin_repaint();
  // Paints the area (output pixels) in the background, as begin_frame does
  // the whole output, and clips what is drawn next to it.
  void repaint_area(const SDL_Rect& area);
  // The output pixels `text` would cover drawn at room (x, y) with the
  // current font, alignment and width limit; empty when nothing is drawn.
  SDL_Rect text_extent(double x, double y, std::string_view text);
  void fill_rect(double x1, double y1, double x2, double y2) override;
  void text(double x, double y, std::string_view text) override;
  void sprite(const Sprite& sprite, int frame, double x, double y, double angle) override;
  // Rasterises, side by side on a few threads, the pictures of these
  // sprites (sprite, frame) that are not yet rasterised at the size they
  // are shown at, so that drawing them only makes their textures. A
  // screen's first frame would otherwise rasterise them one after another.
  void rasterise_ahead(const std::vector<std::pair<const Sprite*, int>>& sprites);

  // Overlays over the app (banner, interstitial, toast, gate, ripples), in
  // display pixels.
  void display_rect(double x1, double y1, double x2, double y2, Rgb colour, double alpha) override;
  void display_disc(double cx, double cy, double radius, Rgb colour, double alpha) override;
  void display_text(double x, double y, std::string_view text, Rgb colour, double size_px,
                    HAlign halign, VAlign valign) override;

  bool has_font() const { return !font_bytes_.empty(); }
  size_t cached_text_count() const { return texts_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;  // the frame it was last drawn in
  };
  void output_rect(double x1, double y1, double x2, double y2, Rgb colour, double alpha);
  void output_text(double x, double y, std::string_view text, Rgb colour, double alpha, int size,
                   double max_width_px, HAlign halign, VAlign valign);
  // The texture a text is drawn from and where; nothing when none.
  const Cached* placed_text(double x, double y, std::string_view text, Rgb colour, int size,
                            double max_width_px, HAlign halign, VAlign valign, SDL_Rect& dst);
  void sweep_texts();
  SDL_Rect screen_rect() const;
  _TTF_Font* font(int size);
  const Cached* text_texture(std::string_view text, Rgb colour, int size);
  // A sprite frame's picture at a size in output pixels.
  struct Picture {
    std::string key, path;
    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;
    std::string problem;  // why there is no surface
  };
  // The picture `sprite` needs rasterised before it is drawn at this
  // scale, if any; `frame` already wrapped to the sprite's frames.
  std::optional<Picture> picture_due(const Sprite& sprite, int frame) const;
  // Reads and rasterises; touches nothing of the drawing's (any thread).
  void rasterise(Picture& picture) const;
  // Makes the texture (or names the bad file) and caches it.
  void keep(Picture& picture);
  const Cached* sprite_texture(const Sprite& sprite, int frame);
  // The file's bytes, or nothing with the reason in `problem`.
  std::optional<std::string> read_bounded(std::string_view path, std::uint64_t limit,
                                          std::string& problem) const;
  void load_font();

  SDL_Renderer* renderer_;
  const AssetReader& assets_;
  ProblemReport log_;
  ViewTransform room_, display_;
  int display_w_ = 0, display_h_ = 0;
  std::string font_bytes_;  // TTF_OpenFontRW reads from it while a font is open
  std::unordered_map<int, _TTF_Font*> fonts_;
  std::unordered_map<std::string, Cached> texts_;
  std::unordered_map<std::string, Cached> sprites_;  // a null texture: a bad file
  std::uint64_t frame_ = 1;
};

}  // namespace vq
