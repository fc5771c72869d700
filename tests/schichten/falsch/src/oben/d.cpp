#include "d.h"
#include "fehlt.moc"
#include "unten/a.h"
