// The right way: screens build on playback and the runtime.
#pragma once
#include "playback/track.h"
#include "runtime/clock.h"
