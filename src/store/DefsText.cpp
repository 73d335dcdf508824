#include "Defs.h"
