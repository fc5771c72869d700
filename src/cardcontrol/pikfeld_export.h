#pragma once
// Symbol visibility of the card control library: exported while the library
// itself is built, imported by the program and the tests.

#include <QtCore/qglobal.h>

#if defined(PIKFELD_BIBLIOTHEK)
#define PIKFELD_EXPORT Q_DECL_EXPORT
#else
#define PIKFELD_EXPORT Q_DECL_IMPORT
#endif
