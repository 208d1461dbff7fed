#pragma once

// The whole widget kit, for layout files. docs/ui.md shows how to build a screen from it.
#include "theme/basics.h"
#include "theme/buttons.h"
#include "theme/containers.h"
#include "theme/controls.h"
#include "theme/frames.h"
