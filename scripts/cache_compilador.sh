# Sourced by the build scripts: with ccache installed, compilations go through it, with paths
# taken relative to the clone, so another clone of the same sources builds from the cache.
lancador=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$raiz}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
  lancador=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
