#include "QX_FunctionValentineDay.h"

