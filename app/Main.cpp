// The one application object of the program.
#include "app/PelorinApp.h"

CPelorinApp theApp;
