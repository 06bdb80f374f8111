/*
 * Supplies interface tests with files made in memory and a headless window to draw in. MakePng and
 * MakeWave produce encoded bytes, PictureSet keeps them with their paths, and ShellFiles fills one
 * set shared by the whole test program. TestUi lists that set after its extra sources, then builds
 * the cache over them and the Gui over the cache. A test scripts the mouse and calls RunFrame to
 * get back what was drawn.
 */
#include "ui/tests/GuiFixture.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBIW_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "ui/Sounds.h"
#include "village/Resource.h"

namespace uitest {

namespace {

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("test input missing: " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Write callback for stb_image_write: context is the vector MakePng passes in, and appending keeps
// the result right however many pieces the encoder delivers.
void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(context);
  auto* begin = static_cast<unsigned char*>(data);
  bytes->insert(bytes->end(), begin, begin + size);
}

}  // namespace

std::vector<unsigned char> MakePng(int width, int height, Color colour) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {colour.r, colour.g, colour.b, colour.a});
  std::vector<unsigned char> png;
  stbi_write_png_to_func(AppendBytes, &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

void PictureSet::Add(std::string path, std::vector<unsigned char> bytes) {
  Entries.push_back(std::make_unique<Entry>(Entry{std::move(path), std::move(bytes)}));
  // The view is built from the stored entry because path and bytes have been moved from by now.
  // Entries may reallocate later, but the Entry itself stays put on the heap.
  Files.push_back(AssetFile{Entries.back()->Path, Entries.back()->Bytes});
}

void PictureSet::AddPicture(std::string path, Color colour) { Add(std::move(path), MakePng(8, 6, colour)); }

AssetSource PictureSet::Source() { return Files; }

std::vector<unsigned char> MakeWave(int frames, unsigned sampleRate) {
  std::vector<unsigned char> file;
  // Writes the low byte first, as WAV requires: 22050 (0x5622) in two bytes becomes 0x22, 0x56.
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  const auto tag = [&](const char* name) {
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<unsigned char>(name[i]));
  };
  const auto data = static_cast<std::uint32_t>(frames * 2);
  // The 36 counts the header bytes after this size field: 4 for WAVE, 24 for the fmt chunk and 8
  // for the data chunk's heading. With 100 frames, data is 200 and the field holds 236.
  tag("RIFF"), put(36 + data, 4), tag("WAVE");
  tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(sampleRate, 4), put(sampleRate * 2, 4), put(2, 2), put(16, 2);
  tag("data"), put(data, 4);
  for (int i = 0; i < frames; ++i)
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(1000.0 * std::sin(i * 0.3))), 2);
  return file;
}

PictureSet& ShellFiles() {
  // Built once, on the first call. If a font is missing, ReadFile throws out of the initialiser
  // and the next call tries again.
  static PictureSet files = [] {
    PictureSet set;
    const std::string fonts =
        std::string(HOLLOWMERE_SOURCE_DIR) + "/node_modules/@expo-google-fonts/atkinson-hyperlegible/";
    set.Add("Fonts/AtkinsonHyperlegible-Regular.ttf",
            ReadFile(fonts + "400Regular/AtkinsonHyperlegible_400Regular.ttf"));
    set.Add("Fonts/AtkinsonHyperlegible-Bold.ttf", ReadFile(fonts + "700Bold/AtkinsonHyperlegible_700Bold.ttf"));
    for (Resource kind : AllMembers<Resource>())
      set.AddPicture("Images/symbols/" + std::string(MemberName(kind)) + ".png");
    for (const std::string& path : Sounds::Paths()) set.Add(path, MakeWave(100, 22050));
    return set;
  }();
  return files;
}

TestUi::TestUi(std::vector<AssetSource> extra) {
  headless::Use(1600, 1000);
  InitWindow(1600, 1000, "ui test");
  extra.push_back(ShellFiles().Source());
  Cache = std::make_unique<::Assets>(AssetFiles(std::span<const AssetSource>(extra)));
  Ui = std::make_unique<::Gui>(*Cache);
}

TestUi::~TestUi() {
  // The Gui refers to the cache, so it goes first. Left to the members' own destruction, both
  // would outlive CloseWindow, which runs in this body.
  Ui.reset();
  Cache.reset();
  CloseWindow();
}

const headless::Frame& TestUi::RunFrame(const std::function<void(Gui&)>& draw) {
  Ui->BeginFrame();
  draw(*Ui);
  Ui->EndFrame();
  return headless::LastFrame();
}

void TestUi::Wait(float seconds, const std::function<void(Gui&)>& draw) {
  // Runs draw in whole frames, so the wait ends only if frames move the clock on; zero seconds
  // runs none.
  float until = static_cast<float>(GetTime()) + seconds;
  while (static_cast<float>(GetTime()) < until) RunFrame(draw);
}

void TestUi::MoveMouse(Vector2 canvas) { headless::SetMousePosition(canvas); }

void TestUi::ClickAt(Vector2 canvas) {
  headless::SetMousePosition(canvas);
  headless::PressMouseButton(MOUSE_BUTTON_LEFT);
}

}  // namespace uitest
