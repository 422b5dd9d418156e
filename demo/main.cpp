// Placeholder entry point until the demo program exists.
#include <cstdio>

int main() {
  std::puts("pictavo-demo: nothing to show yet");
  return 0;
}
