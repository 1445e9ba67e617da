// SPDX-License-Identifier: MIT
// Nothing of its own: the source of the targets that only compile the shared
// precompiled headers (cmake/Precompilate.cmake).
