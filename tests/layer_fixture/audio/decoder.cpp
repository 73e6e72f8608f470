// wrong way: only the SDL front end includes SDL.
#include <SDL.h>

#include <vector>
