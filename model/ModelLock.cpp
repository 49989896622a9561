/*
 * Defines the one model lock that every CModelLock takes.
 */
#include "model/ModelLock.h"

CCriticalSection g_modelLock;
