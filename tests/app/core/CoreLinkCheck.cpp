// Linked with the whole of QuillmarkCore (every object of the archive, used
// or not) and nothing of the widgets side: the link fails when a window-free
// file calls code that only QuillmarkApp defines.
int main()
{
    return 0;
}
