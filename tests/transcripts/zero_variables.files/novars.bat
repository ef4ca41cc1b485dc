
REM You have directed Framewise to create a batch file (novars.bat) that will
REM update an include file (n.inc) that you have referenced in your POV 
REM file (n.pov).	The resolution you have chosen is 640 by 480.
REM Parameters +a0.30 +q9 +v  +x have been set.



REM   You have directed Framewise to render 4 frames, starting at frame 1.
REM   0 variable(s) will be referenced:


REM    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
REM    Name     Frame	 Value	Frame	Value	Frame   Value    Value

rem Frame Number ----* 1
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +in.pov +oNV000.TGA 
call after NV000.TGA

rem Frame Number ----* 2
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +in.pov +oNV001.TGA 
call after NV001.TGA

rem Frame Number ----* 3
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +in.pov +oNV002.TGA 
call after NV002.TGA

rem Frame Number ----* 4
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +in.pov +oNV003.TGA 
call after NV003.TGA
