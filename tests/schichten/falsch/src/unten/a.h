#pragma once
#include "mitte/b.h"
