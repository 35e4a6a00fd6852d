// (Keeps the support library non-empty; helpers live in headers and their own files.)
#include "paths.h"
