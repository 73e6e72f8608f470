// wrong way: the runtime builds on nothing.
#pragma once
#include "screens/menu.h"
