# files of src/screens
