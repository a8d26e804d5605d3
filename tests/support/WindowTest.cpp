// The window tests' fixture, compiled once with its meta-object.
#include "support/WindowTest.h"
