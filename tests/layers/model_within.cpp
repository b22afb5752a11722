// A file of the model that includes only its own layer and base: the layer check lets it through.
#include "base/failure.hpp"
#include "closewrite_version.hpp"
#include "model/worksheet.hpp"
