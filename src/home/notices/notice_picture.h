#pragma once

namespace Chainkeep {

class Image;
class Sprite;

/// Shows a notice's picture above its text: at its own size, unless that is wider than the text, and hidden
/// while there is none.
void ShowNoticePicture(Image& picture, const Sprite& sprite, float textWidth);

}  // namespace Chainkeep
