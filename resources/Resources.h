// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the bundled resources (icons, help pages) available under ":/"; call once at start.
void InitResources();
