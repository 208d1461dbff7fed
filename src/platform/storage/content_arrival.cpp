#include "platform/storage/content_arrival.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Chainkeep {

#ifdef __EMSCRIPTEN__
// pre.js fetches the rest of the content after start and sets this once every file is written.
bool HasAllContent() {
  return EM_ASM_INT({ return Module.chainkeepContent.arrived ? 1 : 0; }) != 0;
}

float ShareOfContent() {
  return static_cast<float>(EM_ASM_DOUBLE({
    const content = Module.chainkeepContent;
    return content.arrived ? 1 : content.total > 0 ? content.done / content.total : 0;
  }));
}
#else
bool HasAllContent() { return true; }
float ShareOfContent() { return 1; }
#endif

}  // namespace Chainkeep
