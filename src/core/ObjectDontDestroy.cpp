/*
 * Protection begins at Start, not at the object's creation.
 */
#include "core/ObjectDontDestroy.h"

void ObjectDontDestroy::Start() { engine::DontDestroyOnLoad(gameObject()); }
