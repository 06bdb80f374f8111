// The card fronts: paper, picture or words, caption, footer and photo mounts.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pairfinder/screens/Album.h"
#include "pairfinder/screens/AlbumColours.h"
#include "pairfinder/screens/CardText.h"
#include "pairfinder/screens/FillTriangle.h"
#include "ui/Theme.h"
#include "ui/Utf8.h"

namespace pairfinder::Album {

namespace {

using Content = std::function<void(Rectangle)>;

// Uses the same inset as PictureBox, so the picture is drawn at the size it was asked for; change
// both together.
void DrawPicture(Texture2D texture, Rectangle area) {
  const Rectangle fitted = Gui::Contain(texture, Gui::Inset(area, 6, 5));
  DrawTexturePro(texture, {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)}, fitted, {0, 0},
                 0, Theme::White);
}

// One word a line, as large as the area allows; a single letter nearly fills it.
void DrawWords(Gui& gui, const std::string& text, Rectangle area) {
  const std::vector<std::string> words = Gui::Words(text);
  // Without words the line count would be 0 and the sizes below would divide by it.
  if (words.empty()) return;
  const float lines = static_cast<float>(words.size());
  // Takes the height first. In an area 200 high, a text of up to two characters starts at 190, a
  // single word at 140, and two words at 90 each.
  float size = Utf8::Length(text) <= 2 ? 0.95f * area.height
               : words.size() == 1     ? 0.7f * area.height
                                       : 0.9f * area.height / lines;
  const float room = area.width - 24;
  float widest = 0;
  for (const std::string& word : words) widest = std::max(widest, gui.Measure(gui.Assets().Bold, word, size).x);
  // Shrinks to the widest word and never enlarges, so the words keep one common size: 300 wide
  // with room for 200 gives two thirds. Nothing measurable means no division by zero.
  if (widest > 0) size *= std::min(1.0f, room / widest);

  // Measured after the shrinking, so that the lines close up and the block is centred by its final
  // height.
  const float lineHeight = gui.Measure(gui.Assets().Bold, text, size).y;
  float y = area.y + (area.height - lines * lineHeight) / 2;
  for (const std::string& word : words) {
    CardText::Centred(gui, word, {area.x, y, area.width, lineHeight}, size, room, Theme::Ink);
    y += lineHeight;
  }
}

// Dark right triangles just outside each corner, their legs along the edges.
void DrawMounts(Rectangle area) {
  // The legs are 15% of the height up to a card 200 high, and stay at 30 beyond that.
  const float e = std::min(30.0f, 0.15f * area.height);
  const float left = area.x - 3;
  const float right = area.x + area.width + 3;
  const float top = area.y - 3;
  const float bottom = area.y + area.height + 3;
  FillTriangle({left, top}, {left + e, top}, {left, top + e}, Colours::Mount);
  FillTriangle({right, top}, {right - e, top}, {right, top + e}, Colours::Mount);
  FillTriangle({left, bottom}, {left + e, bottom}, {left, bottom - e}, Colours::Mount);
  FillTriangle({right, bottom}, {right - e, bottom}, {right, bottom - e}, Colours::Mount);
}

void DrawBand(Gui& gui, std::string_view text, Rectangle card, float top, float band, Color colour) {
  // Leaves 8 free on each side of the card, in line with the content area.
  CardText::Centred(gui, text, {card.x, top, card.width, band}, band, card.width + 8 - 24, colour);
}

float FooterBand(Rectangle card, bool footer) { return footer ? 0.16f * card.height : 0; }
float CaptionBand(Rectangle card, bool caption) { return caption ? 0.19f * card.height : 0; }

// The darker area above the caption and the footer, where the picture or the words go.
Rectangle ContentArea(Rectangle card, bool caption, bool footer) {
  // The margin is 8 above plus 6 below when text follows, or 8 on both sides without. A card 200
  // high with both bands gives them 38 and 32, so the content is 200 - 70 - 14 = 116 high and ends
  // at 124.
  const float bands = CaptionBand(card, caption) + FooterBand(card, footer);
  const float margin = bands > 0 ? 14 : 16;
  return {card.x + 8, card.y + 8, card.width - 16, card.height - bands - margin};
}

// The square a card's picture (all are square) fills in the content area.
Rectangle PictureBox(Rectangle content) {
  const Rectangle box = Gui::Inset(content, 6, 5);
  // A very small card can leave less than nothing after the insets, so the side is held at 0 or
  // more.
  const float side = std::max(0.0f, std::min(box.width, box.height));
  return {box.x + (box.width - side) / 2, box.y + (box.height - side) / 2, side, side};
}

// Paints from the bottom up: paper, area, content, text, then mounts over the card's corners. The
// content function is called before this returns, so it may refer to the caller's variables.
void DrawFrontForm(Gui& gui, Rectangle card, std::string_view caption, std::optional<std::string_view> footer,
                   bool found, const Content& content) {
  DrawPaper(card);
  const float footerBand = FooterBand(card, footer.has_value());
  const float captionBand = CaptionBand(card, !caption.empty());
  const Rectangle area = ContentArea(card, !caption.empty(), footer.has_value());
  DrawRectangleRec(area, found ? Colours::FoundArea : Colours::PictureArea);
  content(area);

  // Continuing the example of 200, the caption runs from 126 to 164 and the footer to 196. Without
  // a caption its band is 0 and the footer moves up.
  const float captionTop = area.y + area.height + 2;
  if (captionBand > 0) DrawBand(gui, caption, card, captionTop, captionBand, Theme::Ink);
  if (footer) DrawBand(gui, *footer, card, captionTop + captionBand, footerBand, Theme::InkSoft);
  if (found) DrawMounts(card);
}

}  // namespace

platform::DrawnAtMost PictureOnScreen(const Gui& gui, Rectangle card, bool footer) {
  // The caption is assumed because a front with a picture always shows its name.
  platform::DrawnAtMost drawn = gui.OnScreen(PictureBox(ContentArea(card, true, footer)));
  drawn.AlsoSmaller = true;  // a turning card narrows it to four fifths, and it leans
  return drawn;
}

std::optional<std::string> PictureOf(const CardFront& front, CardFace face) {
  // Items 0 and 1 of a letter set are the letter itself and show as text with any face; its other
  // items keep their pictures even when the face is Words. For other sets the face alone decides.
  const bool words = front.Set.IsLetter() ? front.Item <= 1 : face == CardFace::Words;
  if (words) return std::nullopt;
  // The name goes into the path as it stands, so each card name with a picture must match a file.
  return "Images/Pairfinder/cards/" + front.Name() + ".png";
}

void DrawFront(Gui& gui, Rectangle area, const CardFront& front, CardFace face, std::optional<std::string_view> footer,
               bool found) {
  const std::string& name = front.Name();
  const std::optional<std::string> path = PictureOf(front, face);
  if (!path) {
    // The empty caption gives its band to the content, so words get more height than a picture
    // would.
    DrawFrontForm(gui, area, "", footer, found,
                  [&](Rectangle content) { DrawWords(gui, name, Gui::Inset(content, 6, 0.04f * content.height)); });
    return;
  }
  // Asks for the size by the same function as Preload, so both agree for the same card and footer.
  const Texture2D picture = gui.Assets().Picture(*path, PictureOnScreen(gui, area, footer.has_value()));
  DrawFrontForm(gui, area, name, footer, found, [&](Rectangle content) { DrawPicture(picture, content); });
}

}  // namespace pairfinder::Album
