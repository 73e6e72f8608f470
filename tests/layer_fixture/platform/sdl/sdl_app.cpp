// wrong way: the desktop builds on platform/common, not on the headless front end.
#include <SDL.h>

#include "../headless/headless_app.h"
#include "platform/common/recording_drawing.h"
