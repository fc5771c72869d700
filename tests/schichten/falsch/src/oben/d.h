#pragma once
#include "mitte/b.h"
#include "nebenan/c.h"
