# The acceptance applications (see CMakeLists.txt for nw_acceptance_app).
