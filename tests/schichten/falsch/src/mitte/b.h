#pragma once
#include "nebenan/c.h"
#include "unten/a.h"
#include <QString>
#include <string>
