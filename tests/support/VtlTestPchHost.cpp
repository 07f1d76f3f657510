// Owner of the tests' shared precompiled header; it has nothing to run.
int main()
{
    return 0;
}
