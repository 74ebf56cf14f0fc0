# Sourced: how deep a checkout the tests leave room for. Tests make project folders of set lengths
# below their scratch folders (MakeFolderOfLength in tests/support) to meet the editor's limits of a
# path buffer. The shortest, 180 bytes, lies below test_app's scratch folders, whose whole paths
# under Wine (Z:<checkout>\build\win64\testwork\test_app\scratch_NNNNNNN_NNN) have 52 bytes besides
# the checkout's: a backslash and a name still fit below them up to a checkout's folder of this many.
vx_deepest_checkout=126

# vx_checkout_bytes DIR: the bytes of DIR's whole path as the tests meet it, symbolic links resolved.
vx_checkout_bytes() {
  local path
  path=$(cd "$1" && pwd -P) && printf %s "$path" | wc -c
}
