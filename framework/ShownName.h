// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a file's name or path is written into text the user reads: in the tree, the bars and
// messages. A name may hold any character but "/" and the zero byte; a line break or another
// control character in it would break the text over lines or show as a box, so such
// characters are written escaped ("\n", "\t", "\x1B").
#include <QString>

QString ShownName(const QString& nameOrPath);
