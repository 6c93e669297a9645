#include "ILinphoneService.h"

#include "moc_ILinphoneService.cpp"
