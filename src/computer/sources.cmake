# files of src/computer
