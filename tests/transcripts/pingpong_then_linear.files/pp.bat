
REM You have directed Framewise to create a batch file (pp.bat) that will
REM update an include file (vars.inc) that you have referenced in your POV 
REM file (scene.pov).	The resolution you have chosen is 640 by 480.
REM Parameters +a0.30 +q9 +v  +x have been set.



REM   You have directed Framewise to render 10 frames, starting at frame 1.
REM   2 variable(s) will be referenced:


REM    Variable	 Start	 Start	 End	 End	 Mid	 Mid	 Step
REM    Name     Frame	 Value	Frame	Value	Frame   Value    Value

REM	A	  1	  0.00	 10	 9.00	 5	 5.00	 1.00

REM	B	  3	  7.00	 9	 7.00	 6	 1.00	 -2.00

rem Frame Number ----* 1
echo #declare A = 0.00 > vars.inc
echo #declare B = 7.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP000.TGA 

rem Frame Number ----* 2
echo #declare A = 1.00 > vars.inc
echo #declare B = 7.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP001.TGA 

rem Frame Number ----* 3
echo #declare A = 2.00 > vars.inc
echo #declare B = 7.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP002.TGA 

rem Frame Number ----* 4
echo #declare A = 3.00 > vars.inc
echo #declare B = 5.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP003.TGA 

rem Frame Number ----* 5
echo #declare A = 4.00 > vars.inc
echo #declare B = 3.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP004.TGA 

rem Frame Number ----* 6
echo #declare A = 5.00 > vars.inc
echo #declare B = 1.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP005.TGA 

rem Frame Number ----* 7
echo #declare A = 6.00 > vars.inc
echo #declare B = 3.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP006.TGA 

rem Frame Number ----* 8
echo #declare A = 7.00 > vars.inc
echo #declare B = 5.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP007.TGA 

rem Frame Number ----* 9
echo #declare A = 8.00 > vars.inc
echo #declare B = 7.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP008.TGA 

rem Frame Number ----* 10
echo #declare A = 9.00 > vars.inc
echo #declare B = 7.00 >> vars.inc
povray.exe +q9 +v  +a0.30 +x -p +b30 +w640 +h480 +iscene.pov +oPP009.TGA 
