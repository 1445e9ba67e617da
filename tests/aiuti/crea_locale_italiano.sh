#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Italian locale available when the machine lacks it.
set -euo pipefail
if locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then exit 0; fi
localedef -i it_IT -f UTF-8 it_IT.UTF-8
