// A file of the model that names a console header in angle brackets, which the check of quoted
// includes does not read: the compiler must not find it.
#include <console/console.hpp>

#include "model/worksheet.hpp"
