#include "platform/storage/content_arrival.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Chainkeep {

#ifdef __EMSCRIPTEN__
// content.js fetches the content's later parts after start and sets these once their files are written.
bool HasFirstContent() {
  return EM_ASM_INT({ return Module.chainkeepContent.firstArrived ? 1 : 0; }) != 0;
}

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
bool HasFirstContent() { return true; }
bool HasAllContent() { return true; }
float ShareOfContent() { return 1; }
#endif

}  // namespace Chainkeep
