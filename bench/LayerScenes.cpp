// The graphics layer alone in a real window: five scenes drawn through its
// raylib-named calls at 1280 x 800 with antialiasing asked for
// (FLAG_MSAA_4X_HINT), as the game sets up its window, with no pacing. Each
// scene in two forms: shifted by a pixel or two every frame (every frame
// changes everywhere), and still but for one panel moving over it. Per form:
// wall time per frame, processor time per frame over every thread of the
// process (from /proc, so the OpenGL driver's threads count) and of the
// drawing thread alone, and the draw calls that reached the driver.
//
// Each form is measured twice: with the partial redraw, then in a second
// window opened with HOLLOWMERE_FULL_REDRAW=1 (nothing recorded, every frame
// drawn whole). With --check-budgets, every form that changes everywhere must
// cost no more than the same form drawn with the recording switched off (a
// tenth more is allowed for the noise of a shared machine).
//
//   clear        the window cleared and presented: what every frame costs
//   shapes       rounded panels, circles, lines and triangles, opaque
//   text         sixty lines in two fonts and four sizes
//   pictures     a full-window picture resampled, and mipmapped pictures
//   translucent  large translucent fills stacked over the whole window
//
//   hollowmere_layer_scenes [--frames=N] [--check-budgets]   (needs a display: run.sh uses Xvfb)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BudgetLine.h"
#include "bench/ProcessClock.h"
#include "platform/Desktop.h"
#include "platform/raylib.h"

namespace {

constexpr int Width = 1280, Height = 800;
constexpr int WarmUpFrames = 20;

std::vector<unsigned char> ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Font LoadFontFile(const char* path) {
  const std::vector<unsigned char> bytes = ReadFile(path);
  std::vector<int> ascii;
  for (int c = 32; c < 127; ++c) ascii.push_back(c);
  Font font = LoadFontFromMemory(".ttf", bytes.data(), static_cast<int>(bytes.size()), 64, ascii.data(),
                                 static_cast<int>(ascii.size()));
  GenTextureMipmaps(&font.texture);
  SetTextureFilter(font.texture, TEXTURE_FILTER_TRILINEAR);
  return font;
}

// A picture made here: a soft gradient with a round opaque middle and a clear edge.
Texture2D MakePicture(int width, int height, unsigned seed) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      const float dx = (x - width / 2.0f) / (width / 2.0f), dy = (y - height / 2.0f) / (height / 2.0f);
      const float d = dx * dx + dy * dy;
      p[0] = static_cast<unsigned char>((x * 255 / width + seed * 40) % 256);
      p[1] = static_cast<unsigned char>((y * 255 / height + seed * 70) % 256);
      p[2] = static_cast<unsigned char>(((x ^ y) + seed * 30) % 256);
      p[3] = static_cast<unsigned char>(d < 0.8f ? 255 : d < 1.0f ? (1.0f - d) / 0.2f * 255 : 0);
    }
  }
  const Image image{pixels.data(), width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
  Texture2D texture = LoadTextureFromImage(image);
  GenTextureMipmaps(&texture);
  SetTextureFilter(texture, TEXTURE_FILTER_TRILINEAR);
  return texture;
}

struct Scene {
  std::string Name;
  std::function<void()> Draw;
};

Color Shade(std::mt19937& random, unsigned char alpha = 255) {
  std::uniform_int_distribution<int> channel(40, 230);
  return {static_cast<unsigned char>(channel(random)), static_cast<unsigned char>(channel(random)),
          static_cast<unsigned char>(channel(random)), alpha};
}

float Between(std::mt19937& random, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random);
}

void Shapes() {
  std::mt19937 random(1);
  for (int i = 0; i < 400; ++i) {
    const float w = Between(random, 30, 160), h = Between(random, 20, 100);
    DrawRectangleRounded({Between(random, 0, Width - w), Between(random, 0, Height - h), w, h}, 0.3f, 6, Shade(random));
  }
  for (int i = 0; i < 400; ++i)
    DrawCircleV({Between(random, 0, Width), Between(random, 0, Height)}, Between(random, 4, 40), Shade(random));
  for (int i = 0; i < 300; ++i)
    DrawLineEx({Between(random, 0, Width), Between(random, 0, Height)},
               {Between(random, 0, Width), Between(random, 0, Height)}, Between(random, 1, 5), Shade(random));
  for (int i = 0; i < 200; ++i) {
    const Vector2 a{Between(random, 0, Width), Between(random, 0, Height)};
    DrawTriangle(a, {a.x + Between(random, -60, 60), a.y + 60}, {a.x + 60, a.y + Between(random, -60, 60)},
                 Shade(random));
  }
}

struct Figures {
  double FrameMs = 0, CpuMs = 0, MainThreadMs = 0;
  double DriverDrawCalls = 0;  // per frame
};

// Allowed on top of the full redraw's cost before a budget counts as broken.
constexpr double Noise = 1.10;

// Opens the window, draws every scene in both forms and closes it again.
std::map<std::string, Figures> MeasureAll(int frames) {
  InitWindow(Width, Height, "Layer scenes");
  if (!IsWindowReady()) throw std::runtime_error("no window (is there a display?)");
  SetTargetFPS(0);
  const Font regular = LoadFontFile(HOLLOWMERE_FONT_REGULAR);
  const Font bold = LoadFontFile(HOLLOWMERE_FONT_BOLD);
  const Texture2D backdrop = MakePicture(2400, 1500, 0);
  std::vector<Texture2D> pictures;
  for (unsigned seed = 1; seed <= 6; ++seed) pictures.push_back(MakePicture(512, 512, seed));
  const Color paper{230, 236, 216, 255};

  const std::vector<Scene> scenes{
      {"clear", [&] { ClearBackground(paper); }},
      {"shapes",
       [&] {
         ClearBackground(paper);
         Shapes();
       }},
      {"text",
       [&] {
         ClearBackground(paper);
         const float sizes[] = {16, 22, 30, 44};
         float y = 4;
         for (int line = 0; y < Height; ++line) {
           const float size = sizes[line % 4];
           DrawTextEx(line % 2 ? bold : regular, "A calm village by the water: seven plots, three games, one save.",
                      {10, y}, size, 0, Color{40, 50, 60, 255});
           y += size * 0.8f;
         }
       }},
      {"pictures",
       [&] {
         DrawTexturePro(backdrop, {0, 0, 2400, 1500}, {0, 0, Width, Height}, {}, 0, Color{255, 255, 255, 255});
         std::mt19937 random(2);
         for (int i = 0; i < 90; ++i) {
           const Texture2D& picture = pictures[static_cast<std::size_t>(i / 15)];
           const float size = Between(random, 40, 220);
           DrawTexturePro(picture, {0, 0, 512, 512},
                          {Between(random, 0, Width - size), Between(random, 0, Height - size), size, size}, {}, 0,
                          Color{255, 255, 255, 255});
         }
       }},
      {"translucent",
       [&] {
         ClearBackground(paper);
         std::mt19937 random(3);
         for (int i = 0; i < 8; ++i) DrawRectangleRec({0, 0, Width, Height}, Shade(random, 40));
         for (int i = 0; i < 12; ++i)
           DrawRectangleRounded({Between(random, 0, 600), Between(random, 0, 300), 680, 500}, 0.1f, 8,
                                Shade(random, 90));
       }},
  };
  // Every frame changes everywhere: the whole scene shifted by one or two pixels.
  const auto shifted = [](const Scene& scene, int frame) {
    Camera2D camera{};
    camera.zoom = 1;
    camera.offset = {static_cast<float>(frame % 3), static_cast<float>(frame % 2)};
    BeginMode2D(camera);
    scene.Draw();
    EndMode2D();
  };
  // Still but for one panel moving across it.
  const auto onePanel = [](const Scene& scene, int frame) {
    scene.Draw();
    DrawRectangleRounded({static_cast<float>(100 + frame % 200 * 4), 300, 220, 140}, 0.2f, 8, {60, 80, 150, 230});
  };
  using Form = std::function<void(const Scene&, int)>;
  const std::pair<const char*, Form> forms[] = {{"shifted", shifted}, {"one panel", onePanel}};

  std::map<std::string, Figures> results;
  for (const Scene& scene : scenes) {
    for (const auto& [formName, form] : forms) {
      int frame = 0;
      const auto draw = [&] {
        BeginDrawing();
        form(scene, frame++);
        EndDrawing();
      };
      for (int i = 0; i < WarmUpFrames; ++i) draw();
      long long driverCalls = 0;
      const double wall = clocks::WallSeconds(), cpu = clocks::ProcessCpuSeconds(), main = clocks::ThreadCpuSeconds();
      for (int i = 0; i < frames; ++i) {
        draw();
        driverCalls += GetLastFrameRedraw().DriverDrawCalls;
      }
      const double perFrame = 1e3 / frames;
      results[scene.Name + ", " + formName] = {
          (clocks::WallSeconds() - wall) * perFrame, (clocks::ProcessCpuSeconds() - cpu) * perFrame,
          (clocks::ThreadCpuSeconds() - main) * perFrame, static_cast<double>(driverCalls) / frames};
    }
  }
  for (const Texture2D& picture : pictures) UnloadTexture(picture);
  UnloadTexture(backdrop);
  UnloadFont(regular);
  UnloadFont(bold);
  CloseWindow();
  return results;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 60;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--frames=")) frames = std::max(1, std::atoi(argv[i] + 9));
    if (arg == "--check-budgets") check = true;
  }
  SetTraceLogLevel(LOG_WARNING);
  SetConfigFlags(FLAG_MSAA_4X_HINT);
  try {
    // Three rounds of each, in turn, and the cheapest of each kept: the
    // machine's load changes less between neighbouring rounds.
    std::map<std::string, Figures> partial, whole;
    const auto keepCheapest = [](std::map<std::string, Figures>& kept, const std::map<std::string, Figures>& round) {
      for (const auto& [name, figures] : round) {
        auto [at, fresh] = kept.emplace(name, figures);
        if (fresh) continue;
        at->second.FrameMs = std::min(at->second.FrameMs, figures.FrameMs);
        at->second.CpuMs = std::min(at->second.CpuMs, figures.CpuMs);
        at->second.MainThreadMs = std::min(at->second.MainThreadMs, figures.MainThreadMs);
      }
    };
    for (int round = 0; round < 3; ++round) {
      keepCheapest(partial, MeasureAll(frames));
      setenv("HOLLOWMERE_FULL_REDRAW", "1", 1);
      keepCheapest(whole, MeasureAll(frames));
      unsetenv("HOLLOWMERE_FULL_REDRAW");
    }

    std::printf(
        "Layer scenes, %d x %d, antialiased, %d frames each, no pacing, the cheapest of three rounds;\n"
        "per frame, with the partial redraw and (after the slash) drawn whole with it switched off\n",
        Width, Height, frames);
    std::printf("  %-24s %17s %17s %19s %17s\n", "scene, form", "frame ms", "cpu ms", "main thread ms",
                "driver draw calls");
    for (const auto& [name, p] : partial) {
      const Figures& w = whole.at(name);
      std::printf("  %-24s %8.2f / %6.2f %8.2f / %6.2f %10.2f / %6.2f %8.1f / %6.1f\n", name.c_str(), p.FrameMs,
                  w.FrameMs, p.CpuMs, w.CpuMs, p.MainThreadMs, w.MainThreadMs, p.DriverDrawCalls, w.DriverDrawCalls);
    }
    if (!check) return 0;
    std::printf(
        "\nBudgets (every frame changing: no dearer than drawn whole without the recording, %.0f %% for noise)\n",
        (Noise - 1) * 100);
    bool holds = true;
    for (const auto& [name, p] : partial) {
      if (!name.ends_with(", shifted")) continue;
      const Figures& w = whole.at(name);
      holds &= budgets::Line("LayerScenes/" + name, "frame_ms", p.FrameMs, w.FrameMs * Noise);
      holds &= budgets::Line("LayerScenes/" + name, "main_thread_ms", p.MainThreadMs, w.MainThreadMs * Noise);
    }
    return holds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
