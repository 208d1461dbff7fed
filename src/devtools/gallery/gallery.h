#pragma once

namespace Chainkeep {

class Node;

/// The scene "Gallery": every widget of the kit, on four pages, with a switch between the two languages.
void BuildGallery(Node& scene);

}  // namespace Chainkeep
