#!/bin/sh
# The include check reports exactly the wrong-way includes planted in
# layer_fixture/ (and fails), then passes on the source tree.
# Usage: layers_test.sh PYTHON CHECK_LAYERS FIXTURE SOURCE_ROOT
python=$1 check=$2 fixture=$3 root=$4
out=$("$python" "$check" "$fixture"); rc=$?
if [ "$rc" != 1 ]; then echo "the check passed a tree with wrong-way includes (exit $rc)"; exit 1; fi
printf '%s\n' "$out" | diff "$fixture/expected.txt" - || { echo "the check reported other lines"; exit 1; }
exec "$python" "$check" "$root"
