/*
 * Hands the tag processor to the message database, which start-up would otherwise do.
 */
#include "devtools/scene_setup.h"

#include "data/text/tag_processor.h"

namespace Chainkeep {

void InitTexts() { Tova::MessageDatabase::Instance().Init(&TagProcessor::Instance()); }

}  // namespace Chainkeep
