/*
 * Builds image elements and image buttons, and adds images to the current element. The builders
 * that make an element do so first, and the image parts then go to the list's current element, so
 * no other element may be made in between. Scaling and alignment to limits happen in
 * AddFittedPart, where a right or bottom limit of 0 or less leaves that direction free. A missing
 * image or a failed step gives an empty ElementRef, which the callers pass on.
 */
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/image_fit.h"

namespace qv {
namespace {

constexpr int kButtonFrames = 5;

Rect WholeImage(int slot) { return {0, 0, ImageWidth(slot), ImageHeight(slot)}; }

Rect VisiblePixels(int slot) {
  ImageSize(slot);  // measures them
  const imageSlot_s* image = FindImage(slot);
  return image ? image->visible : Rect{};
}

// From 100 to a limit of 300 there is room for 200; with a limit of 0 there is no value, and
// FitZoom ignores the direction.
std::optional<int> Room(int from, int limit) { return limit > 0 ? std::optional(limit - from) : std::nullopt; }

// Adds the image to the current element so that its part `content` fits `limits`, starting at their corner.
EngGuiPart* AddFittedPart(int slot, const Rect& content, const Rect& limits, Color color) {
  const ElementRef ref = CurrentElement();
  EngGuiPart* part = ref ? ref.List()->AddImagePart(slot, color) : nullptr;
  if (!part) return nullptr;
  // Content of 40 by 20 in a room of 80 by 20 gets the smaller of twice and once kNaturalZoom, so
  // once; without the bottom limit it gets twice.
  part->scale =
      FitZoom({content.Width(), content.Height()}, Room(limits.left, limits.right), Room(limits.top, limits.bottom));

  EngGuiElement& element = *ref.Get();
  const Rect& view = ref.List()->ViewRect();
  const Point hotSpot = FindImage(slot)->origin;
  // Part offsets count from the element's position, which itself counts from the view's corner.
  // The last term moves the hot spot so that the content's corner, not the image's, lands on the
  // limits: with the hot spot at x 10 and content from x 6, the natural zoom adds 4.
  part->offset = {BuilderOrigin().x + limits.left - view.left - element.position.x +
                      ScaleByZoom(hotSpot.x - content.left, part->scale),
                  BuilderOrigin().y + limits.top - view.top - element.position.y +
                      ScaleByZoom(hotSpot.y - content.top, part->scale)};
  // Scale and offset were set after the part was added, so the bounds have to be measured again.
  element.UpdateBounds();
  return part;
}

ElementRef AddImagePart(int slot, const Rect& content, const Rect& limits, Color color) {
  return AddFittedPart(slot, content, limits, color) ? CurrentElement() : ElementRef();
}

ElementRef PlaceImage(int placement, int slot, const Rect& limits) {
  // The image is checked before the element is made, so a missing one leaves no empty element in
  // the list.
  if (!FindImage(slot) || !AddElement(placement, limits.left, limits.top)) return {};
  return AddImageToElementTrimmed(slot, limits.left, limits.top, limits.right, limits.bottom);
}

// The cell that many places further on the same sheet, if it has the same size; else the image itself. Cells follow
// each other by id: their slots fill whatever gaps the image table has.
int FrameSlot(int slot, int frame) {
  // The slot must hold an image, which PlaceImageButton has checked. An image whose parent is
  // below 1 serves for every frame itself.
  const imageSlot_s& first = *FindImage(slot);
  const int nextSlot = ProbeImageSlotById(first.id + frame);
  const imageSlot_s* next = FindImage(nextSlot);
  const bool sameSheet = next && first.parent >= 1 && next->parent == first.parent;
  return sameSheet && next->width == first.width && next->height == first.height ? nextSlot : slot;
}

// Gives the button one part for each of its five frames, and the part's state mask ties it to one
// state. Without limits the parts keep the scale and offset that the list gives them.
ElementRef PlaceImageButton(int placement, int slot, int id, ClickHandler callback, const Rect& limits,
                            std::span<const Color> colors) {
  slot = ResolveImage(slot);
  const ElementRef button = FindImage(slot) ? AddElement(placement, limits.left, limits.top) : ElementRef();
  if (!button) return {};
  const bool fitted = limits.right > 0 || limits.bottom > 0;
  for (int frame = 0; frame < kButtonFrames; ++frame) {
    const int image = FrameSlot(slot, frame);
    const Color color = frame < std::ssize(colors) ? colors[frame] : kWhite;
    // Every frame is fitted by the visible pixels of the first, so all get the same zoom and the
    // picture does not jump when the state changes.
    EngGuiPart* part =
        fitted ? AddFittedPart(image, VisiblePixels(slot), limits, color) : button.List()->AddImagePart(image, color);
    // Frame 2 gets mask 4, the bit of state 2 alone.
    part->stateMask = 1 << frame;
  }
  EngGuiElement& element = *button.Get();
  element.callback = std::move(callback);
  // Makes the hit test go by opaque pixels instead of the element's rectangle.
  element.imageFrames = true;
  element.kinds = kKindImage | kKindHighlights;
  return button.WithId(id);
}

ElementRef MakeScrolled(ElementRef element) {
  // The flag belongs to the whole element, so the parts it already had scroll along with the new
  // image.
  if (element) element.Get()->placement &= ~kPlaceFixed;
  return element;
}

}  // namespace

ElementRef AddImage(int slot, int x, int y, int right, int bottom) {
  return PlaceImage(kPlaceFixed, slot, {x, y, right, bottom});
}

ElementRef AddScrollImage(int slot, int x, int y, int right, int bottom) {
  return PlaceImage(kPlaceScrolled, slot, {x, y, right, bottom});
}

ElementRef AddImageById(int imageId, int x, int y, int right, int bottom) {
  return AddImage(ImageSlotById(imageId), x, y, right, bottom);
}

ElementRef AddScrollImageById(int imageId, int x, int y, int right, int bottom) {
  return AddScrollImage(ImageSlotById(imageId), x, y, right, bottom);
}

ElementRef AddImageButton(int imageId, int id, ClickHandler callback, int x, int y, int right, int bottom,
                          bool pressFlash) {
  return AddImageButtonSlot(ImageSlotById(imageId), id, std::move(callback), x, y, right, bottom)
      .Placement(pressFlash ? kPlaceFixed : kPlaceFixed | kPlaceNoPressFlash);
}

ElementRef AddImageButtonSlot(int slot, int id, ClickHandler callback, int x, int y, int right, int bottom,
                              Color color) {
  std::array<Color, kButtonFrames> colors;
  colors.fill(color);
  return AddImageButtonColors(slot, id, std::move(callback), x, y, right, bottom, colors);
}

ElementRef AddScrollImageButton(int slot, int id, ClickHandler callback, int x, int y, int right, int bottom) {
  return PlaceImageButton(kPlaceScrolled, slot, id, std::move(callback), {x, y, right, bottom}, {});
}

ElementRef AddImageButtonColors(int slot, int id, ClickHandler callback, int x, int y, int right, int bottom,
                                std::span<const Color> colors) {
  return PlaceImageButton(kPlaceFixed, slot, id, std::move(callback), {x, y, right, bottom}, colors);
}

ElementRef AddImageToElement(int slot, int x, int y, int right, int bottom, Color color) {
  return AddImagePart(slot, WholeImage(slot), {x, y, right, bottom}, color);
}

ElementRef AddScrollImageToElement(int slot, int x, int y, int right, int bottom, Color color) {
  return MakeScrolled(AddImageToElement(slot, x, y, right, bottom, color));
}

ElementRef AddImageToElementAt(int imageId, int x, int y, Color color) {
  return AddImageToElement(ImageSlotById(imageId), x, y, 0, 0, color);
}

ElementRef AddScrollImageToElementAt(int imageId, int x, int y, Color color) {
  return MakeScrolled(AddImageToElementAt(imageId, x, y, color));
}

ElementRef AddImageToElementTrimmed(int slot, int x, int y, int right, int bottom) {
  return AddImageToElementSized(slot, x, y, right, bottom, 0);
}

ElementRef AddImageToElementSized(int slot, int x, int y, int right, int bottom, int referenceSlot) {
  // The reference image alone decides zoom and alignment: pictures 20 and 40 pixels wide that
  // share one reference and the same limits are drawn at the same scale. Reference 0 fits the
  // image by its own visible pixels.
  return AddImagePart(slot, VisiblePixels(referenceSlot > 0 ? referenceSlot : slot), {x, y, right, bottom}, kWhite);
}

ButtonImageSet LoadButtonImageSet(int firstId) {
  ButtonImageSet set{.highlightColor = 0x66222222};
  int id = firstId;
  // The id is raised before each lookup, so a first id of 100 loads 101, 102 and so on.
  for (int& slot : set.images) slot = ImageSlotById(++id);
  return set;
}

}  // namespace qv
