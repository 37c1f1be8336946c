// SPDX-License-Identifier: GPL-3.0-or-later
#include "Resources.h"

#include <QtGlobal>

// Registers the compiled-in vellumo resources; Q_INIT_RESOURCE has to be used outside any
// namespace.
void InitResources()
{
    Q_INIT_RESOURCE(vellumo);
}
