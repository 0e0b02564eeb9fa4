// Anchor of the test support library; the helpers live in the other files here.
namespace kelmira::test_support {
int SupportLibraryAnchor() { return 0; }
}  // namespace kelmira::test_support
