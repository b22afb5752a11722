// A file of the model that reaches up into the console: the layer check must refuse it.
#include "base/failure.hpp"
#include "console/console.hpp"
