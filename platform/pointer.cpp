/*
 * Keeps the current pointer, never null and not owned, so an installed one must outlive its use.
 */
#include "platform/pointer.h"

namespace plat {

namespace {
TFixedPointer g_fixedPointer;
IPointer* g_pointer = &g_fixedPointer;
}  // namespace

void InstallPointer(IPointer* pointer) { g_pointer = pointer ? pointer : &g_fixedPointer; }

IPointer& Pointer() { return *g_pointer; }

}  // namespace plat
